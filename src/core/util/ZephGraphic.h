#pragma once
// The game's static 2D geometry and drawing helpers in the x-y plane: the tip palette, joystick and
// facing angles, area tests (in front, inside an angle, rectangle, oval, sector), flat coloured meshes,
// Bezier curves and a randomly bent path. Angles are degrees from +x toward +y about z. Main thread only:
// the path state is shared.

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zeph {

class ZephGraphic {
public:
    // Blue, yellow, cyan, magenta and grey by id mod 5; ids are not negative.
    static Engine::Color GetColor(int32_t id);
    // 0 pushing right, 90 pushing up, in -180..180.
    static float JoystickAxisAngle(float h, float v);
    // Up is 90, then 45 more per step counter-clockwise, right is 0; -1 for None and unknown values.
    static int32_t GetCircleAngle(EDirection direction);

    static Engine::Vector3 GetAnglePosOfDistance(const Engine::Vector3& from, float angle, float distance);
    // 0 for points closer than 0.00001.
    static float LineToStartXAngle(const Engine::Vector3& start, const Engine::Vector3& end);
    // The radius at the parameter angle of an ellipse with half-axes range and range / lwRatio.
    static float GetOvalLen(float range, float angle, float lwRatio);
    static float GetOvalAngle(float angle, float lwRatio);
    // Between two unit vectors.
    static float GetVectorAngle(const Engine::Vector3& a, const Engine::Vector3& b);
    // Between the direction of offset and the way from my to target; 90 when the two are one point.
    static float IsInAngle(const Engine::Vector3& my, const Engine::Vector3& target, float offset);

    static bool IsInFront(const Engine::Vector3& my, const Engine::Vector3& target, float angle);
    // A rectangle from form's position running length along the direction of offset and width to each
    // side of that line.
    static bool IsRectangleRange(const Engine::Transform& form, const Engine::Vector3& Target, float length,
                                 float width, float offset);
    // Half-axes x and y.
    static bool IsInOval(const Engine::Vector3& hitPoint, const Engine::Vector3& centerPoint, float x,
                         float y);
    // Closer than SkillDistance and within SkillAngle / 2 of the direction of offset.
    static bool IsInRange(const Engine::Transform& my, const Engine::Vector3& Target, float SkillDistance,
                          float SkillAngle, float offset);

    // No tags pass every hit; otherwise the hit's object must carry one of them.
    static bool CheckTagHit(const Engine::RaycastHit2D& hit, std::span<const std::string> targetTags);
    // 2D casts from centerPos's x and y on the layers of layerMask; every hit, nearest first per ray.
    static std::vector<Engine::RaycastHit2D> GetRayHit(const Engine::Vector3& centerPos, float len,
                                                       const Engine::Vector3& direction, int32_t layerMask);
    static std::vector<Engine::RaycastHit2D> GetRayHit(const Engine::Vector3& centerPos, float len,
                                                       float rayAngle, int32_t layerMask);
    // Rays every 15 degrees across the sector, then one on its far edge; an object can come back once per ray.
    static std::vector<Engine::RaycastHit2D> GetSectorHit(const Engine::Vector3& centerPos, float len,
                                                          float angle, float offAngle, int32_t layerMask);
    // Twelve chords through the centre, each from a point of the oval across to the opposite one.
    static std::vector<Engine::RaycastHit2D> GetOvalHit(const Engine::Vector3& centerPos, float radiusX,
                                                        float radiusY, int32_t layerMask);
    // A 50-segment circle in the frame's debug lines.
    static void DrawCircle(const Engine::Vector3& center, const Engine::Color& color, float Radius);

    // The child named meshGoName, or a new one drawing a flat mesh with the UI shader above the map.
    static Engine::SceneObject& GetMeshGo(Engine::Transform& parent, std::string_view meshGoName);
    // A triangle fan around the first vertex; the colour is drawn at alpha 0.4 whatever its own.
    static void UpdateMesh(std::vector<Engine::Vector3> vertices, Engine::SceneObject& meshGo,
                           const Engine::Color& color);
    // An elliptic sector of 100 slices around offset, angle wide.
    static Engine::SceneObject& DrawMeshSector(Engine::Transform& parent, std::string_view meshGoName,
                                               const Engine::Vector3& center, float radiusX, float radiusY,
                                               float angle, float offset, const Engine::Color& color);
    static Engine::SceneObject& DrawMeshOval(Engine::Transform& parent, std::string_view meshGoName,
                                             const Engine::Vector3& center, float radiusX, float radiusY,
                                             const Engine::Color& color);
    // Running length along the direction of offset from bottomMiddle, width / 2 to each side.
    static Engine::SceneObject& DrawMeshRectangle(Engine::Transform& parent, std::string_view meshGoName,
                                                  const Engine::Vector3& bottomMiddle, float length,
                                                  float width, float offset, const Engine::Color& color);

    // The quadratic curve through p0 toward p1 to p2.
    static Engine::Vector3 CalculateCubicBezierPoint(float t, const Engine::Vector3& p0,
                                                     const Engine::Vector3& p1, const Engine::Vector3& p2);
    // segmentNum points after the start, the last being the end point.
    static std::vector<Engine::Vector3> GetBeizerList(const Engine::Vector3& startPoint,
                                                      const Engine::Vector3& controlPoint,
                                                      const Engine::Vector3& endPoint, int32_t segmentNum);
    // The curve of the first count points (at most all of them).
    static Engine::Vector3 BezierInterpolation(float t, std::span<const Engine::Vector3> points,
                                               int32_t count);
    // The curve at 0, step, 2 step ... up to 1; only at 0 when count <= 1 or step is not positive.
    static std::vector<Engine::Vector3> DrawBezierCurves(std::span<const Engine::Vector3> points,
                                                         int32_t count, float step);
    // 0 for k outside 0..n.
    static uint64_t CalcCombinationNumber(int32_t n, int32_t k);

    // A randomly bent, smoothed path from start to end, about 200 points.
    static std::vector<Engine::Vector3> BuildMoveMatrix(const Engine::Vector3& start,
                                                        const Engine::Vector3& end, std::mt19937& random);
    // Appends bend points between start and end, in path order, until every stretch is shorter than 0.3
    // of the whole path.
    static void RandomPoint(Engine::Vector3 start, const Engine::Vector3& end, float length,
                            std::mt19937& random);

    // The path being built.
    static inline std::vector<Engine::Vector3> m_PointList;
    // z along the path, x and y across it.
    static inline Engine::Vector3 m_AxisX, m_AxisY, m_AxisZ;
    static inline float m_OriLength = 0;

private:
    // +x turned by degrees about z.
    static Engine::Vector3 Direction(float degrees);
};

}  // namespace Zeph
