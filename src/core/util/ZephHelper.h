#pragma once
// Static helpers used all over the game: the entity-id ranges, story-file folders and days, text markup
// of the two UI toolkits, screen and window sizes, and deep copies of record graphs and their stored
// bytes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Record.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/UIEventListener.h"
#include "ui/UIName.h"

namespace Engine {
class CircleCollider2D;
class SpriteRenderer;
class Texture;
class Renderer;
class Material;
}  // namespace Engine

namespace Zeph {

class ZephHelper {
public:
    // One id space names every entity: roles below 1000, NPCs 1001..1499 (passers-by up to 1099),
    // vehicles 1501..1999, map objects from 2000; 1000 and 1500 name nothing.
    static bool IsRole(int32_t eid) { return eid < 1000; }
    static bool IsNpc(int32_t eid) { return eid > 1000 && eid < 1500; }
    static bool IsPassersby(int32_t eid) { return eid > 1000 && eid < 1100; }
    static bool IsVehicle(int32_t eid) { return eid > 1500 && eid < 2000; }
    static bool IsMapObj(int32_t eid) { return eid >= 2000; }
    // One ambience object per map.
    static bool IsEnvironment(int32_t eid) { return eid > 2100 && eid < 2200; }
    static bool isCollectableObj(int32_t eid) { return eid > 3950 && eid < 4000; }
    // Doors, shop fronts, stairs and the two borders of a map's walk range.
    static bool IsEntrance(int32_t eid);
    static bool IsBorderEntrance(int32_t eid);
    static bool IsBorder(int32_t eid) { return eid == 3000 || eid == 3001; }
    // Such topics count as owned without entering the topic collection.
    static bool IsDontNeedInBagTopic(uint32_t topicId) { return topicId > 100; }
    static bool IsFuntionUI(UIName uiName);
    static bool IsInDoor(EGameMap gameMap);
    static bool AllowBus(EGameMap gameMap);
    // Motion ids fall into posture bands (standing or sitting at an angle); these tell whether two
    // motions, or a posture object's name and a motion, belong to the same band.
    static bool IsSamePostrureMotion(int32_t newMotion, int32_t nowMotion);
    static bool IsSamePostrureTrans(std::string_view goName, int32_t nowMotion);

    // None for 0, 1000 and 1500, although IsRole(0) holds.
    static ECharacterType GetCharacterType(int32_t characterId);
    // The id's value name in the enumeration of its range; the decimal number for 0, 1000, 1500, map
    // objects and ids without a name. Used as a resource key.
    static std::string GetCharacterName(int32_t characterId);

    // Dialogue ids carry their day in the leading digits: ids below ten million give -1.
    static EDay GetDialogEDay(uint32_t dialogId);
    // The part of a story file's name before its first '-' ("3-12" gives "3").
    static std::string GetSymbolByFileName(std::string_view fileName);
    // The folder of a movie by its symbol, or "" for an unknown symbol (symbols are case-sensitive).
    static std::string GetMovieFolder(std::string_view fileName);
    // The folder of a story day, or "" for a day without one.
    static std::string GetMovieFolder(EDay eDay);
    // None for symbols that name no day.
    static EDay GetMovieEDay(std::string_view fileName);
    // -1 for an unknown symbol and for day 14, 12 for the ending, else the day's value + 1.
    static int32_t GetMovieDayNum(std::string_view fileName);

    // Markup of the widget toolkit ("[RRGGBB]...[-]", "[b]", "[u]") and the canvas toolkit
    // ("<color=#RRGGBB>...</color>"). An empty input gives the empty text unless noted.
    // Every "<n>" of a table text becomes a line feed.
    static std::string WrapLine(std::string_view text);
    static std::string BoldText(std::string_view text);
    static std::string UnderLineText(std::string_view text);
    // In Chinese every line starts with an invisible two-character indent; other languages keep the text.
    // The language is the settings' at the moment of the call.
    static std::string IndentText(std::string_view text);
    // Words in braces are shown in focusColor inside a text shown in normalColor.
    static std::string FormatColorText(std::string_view text, const Engine::Color& normalColor,
                                       const Engine::Color& focusColor);
    // The markup around s even when s is empty.
    static std::string ColorTextWidget(std::string_view s, const Engine::Color& color);
    static std::string ColorTextCanvas(std::string_view s, const Engine::Color& color);
    // White space off both ends, then every line feed removed: the lines are joined without a separator.
    static std::string TrimText(std::string_view text);
    // Spaces become no-break spaces, so a label does not break its lines there.
    static std::string UnWrapSpace(std::string_view text);

    // "x,y" as (x * directionX, y, 0); empty text, missing parts and parts that are not numbers count as 0.
    static Engine::Vector3 TranslatePosString(std::string_view posStr, float directionX);
    // One, two or three numbers fill x, y, z in order; any other count gives zero. A part that is not a
    // number is an error.
    static Engine::Result<Engine::Vector3> TransVector3(std::string_view vectorStr);
    // The first two numbers; fewer parts or a part that is not a number is an error.
    static Engine::Result<Engine::Vector2> TransVector2(std::string_view vectorStr);

    // The current screen's width and height.
    static Engine::Vector2 GetScreenSize();
    // The display's largest resolution as [width, height]: starting from the current one, a wider
    // resolution wins, and of the same width a taller one. Logs the current and the largest.
    static std::array<int32_t, 2> GetFullScreenSize();
    // The value's name without its "W"s ("1600x900"); the decimal number for a value without a name.
    static std::string GetWindowSizeName(EWindowSize windowSize);
    // [width, height] of a named size; null for a value without a name.
    static std::optional<std::array<int32_t, 2>> ParseWindowSize(EWindowSize windowSize);
    // The size's name when it fits within fullScreenSize, else null: the sizes the settings offer.
    static std::optional<std::string> GetWindowSize(EWindowSize windowSize,
                                                    const std::array<int32_t, 2>& fullScreenSize);

    // The first descendant of that name (or "/" path), depth first with each level trying its own lookup
    // before it descends, so a direct child beats a deeper node; the parent itself never matches. Null
    // for a null parent or no match.
    static Engine::Transform* FindChildNode(const Engine::Transform* goParent, std::string_view childName);
    template <class T>
    static T* FindChildNodeComponent(const Engine::Transform* goParent, std::string_view childName) {
        Engine::Transform* node = FindChildNode(goParent, childName);
        return node ? node->GetSceneObject().GetComponent<T>() : nullptr;
    }
    // Under parents with no local offset, rotation or scale of its own.
    static void AddChildNodeToParentNode(Engine::Transform& parents, Engine::Transform& child);
    static void DestroyChildrenImmediate(Engine::Transform& t);
    // Detached at once, destroyed at the end of the frame.
    static void DestroyChildren(Engine::Transform& t);
    // The direct children whose names are not in ignoreList: deactivated, or shrunk to nothing.
    static void InactiveChildren(const Engine::Transform* t, std::span<const std::string> ignoreList = {});
    static void HideChildren(const Engine::Transform* t, std::span<const std::string> ignoreList = {});
    // The object and all its descendants.
    static void SetChildLayer(Engine::Transform& t, int layer);

    static Engine::CircleCollider2D& AddCircleCollider(Engine::SceneObject& go, float radius,
                                                       const Engine::Vector2& offset, bool trigger);
    // callback becomes the only listener of that widget event on obj.
    static void AddEventTriggerEvent(Engine::SceneObject& obj, Engine::UIEvent eventType,
                                     std::function<void(Engine::SceneObject&)> callback);
    // A copy of template under parent at its origin, unscaled, active as asked; null (logged) when the
    // tree cannot be copied.
    static Engine::SceneObject* CloneForWidget(Engine::SceneObject& templateObject, Engine::Transform& parent,
                                               bool active);

    // The bulk setters visit p and every descendant, inactive ones included; action runs after each change.
    using RenderAction = std::function<void(Engine::Renderer&)>;
    static void SetSpriteRendererColor(Engine::SceneObject& p, const Engine::Color& color,
                                       const RenderAction& action = {});
    static void SetAlpha(Engine::SpriteRenderer& spriteRenderer, float alpha);
    template <class T>
    static void SetRenderShader(Engine::SceneObject& p, const std::shared_ptr<Engine::Material>& material,
                                std::span<const std::string> ignoreList = {}) {
        for (T* r : p.GetComponentsInChildren<T>(true))
            if (std::find(ignoreList.begin(), ignoreList.end(), r->GetSceneObject().Name()) == ignoreList.end())
                r->material = material;
    }
    template <class T>
    static void SetRenderOrder(Engine::SceneObject& p, int32_t order) {
        for (T* r : p.GetComponentsInChildren<T>(true)) r->sortingOrder = order;
    }
    template <class T>
    static void AddRenderOrder(Engine::SceneObject& p, int32_t baseOrder, const RenderAction& action = {}) {
        for (T* r : p.GetComponentsInChildren<T>(true)) {
            r->sortingOrder += baseOrder;
            if (action) action(*r);
        }
    }
    template <class T>
    static void SetUIWidgetColor(Engine::SceneObject& obj, const Engine::Color& color) {
        for (T* w : obj.GetComponentsInChildren<T>(true)) w->SetColor(color);
    }
    template <class T>
    static void SetUIWidgetAlpha(Engine::SceneObject& obj, float a) {
        for (T* w : obj.GetComponentsInChildren<T>(true)) w->SetAlpha(a);
    }
    // Widgets whose object carries ignoreTag keep theirs; an empty tag excludes none.
    template <class T>
    static void SetUIWidgetMaterial(Engine::SceneObject& obj, const std::shared_ptr<Engine::Material>& mat,
                                    std::string_view ignoreTag = {}) {
        for (T* w : obj.GetComponentsInChildren<T>(true))
            if (ignoreTag.empty() || !w->GetSceneObject().CompareTag(ignoreTag)) w->SetMaterial(mat);
    }
    // mTrans's widget and every descendant's, inactive ones included.
    static void AddWidgetDepth(Engine::Transform& mTrans, int32_t depth);
    static void DelWidgetDepth(Engine::Transform& mTrans, int32_t depth);
    // "Texture\BigTexture\" + textureName loaded at once; null when it is missing or not a picture.
    static std::shared_ptr<Engine::Texture> GetBigTexture(std::string_view textureName);

    // Position tweens started at once: from one point to another (ease-in), along x alone, or an endless
    // back-and-forth drift from the current place.
    static void MoveAnimation(Engine::SceneObject& go, const Engine::Vector3& from, const Engine::Vector3& to,
                              bool isWorldSpace, float duration);
    static void MoveAnimation(Engine::SceneObject& go, float from, float to, float duration);
    static void FloatAnimation(Engine::SceneObject& btn, float duration, float minX, float minY, float offsetX);

    template <class T>
    static void Swap(std::vector<T>& list, size_t index1, size_t index2) {
        std::swap(list.at(index1), list.at(index2));
    }
    // Moves the item one place towards the front; false, changing nothing, when it cannot move.
    template <class T>
    static bool UpwardListItem(std::vector<T>& list, size_t index) {
        if (index == 0 || index >= list.size()) return false;
        Swap(list, index, index - 1);
        return true;
    }
    template <class T>
    static bool DownListItem(std::vector<T>& list, size_t index) {
        if (index + 1 >= list.size()) return false;
        Swap(list, index, index + 1);
        return true;
    }
    // True percent times in a hundred, from the runtime's random numbers.
    static bool Probability(int32_t percent);
    // targetPos moved in x and y by 10 to 14 times range either way.
    static Engine::Vector3 GetPosWithOffset(const Engine::Vector3& targetPos, float range);

    // The point's place on the widget reference screen (1334 x 750 across the way the screen is held),
    // centred, with the camera depth as z; zero without a main camera.
    static Engine::Vector3 WorldPosToWidgetPos(const Engine::Vector3& pos);
    // Asks the desktop to show the folder, off the main thread.
    static void OpenDirectory(const std::string& path);

    // A separate graph equal to obj: shared records stay shared, transient members come back empty.
    static Engine::Result<std::shared_ptr<Engine::Record>> DepthClone(const Engine::Record& obj);

    // The stored form in a growable in-memory buffer, returned whole: it can be longer than the data, and
    // the bytes after the data are zero.
    static Engine::Result<std::vector<uint8_t>> Object2Bytes(const Engine::Record& obj);
    // The same with the buffer's first capacity set to size bytes.
    static Engine::Result<std::vector<uint8_t>> Object2Bytes(const Engine::Record& obj, int32_t size);

    // The graph stored at the start of buff; bytes after its end are ignored.
    static Engine::Result<std::shared_ptr<Engine::Record>> Bytes2Object(std::span<const uint8_t> buff,
                                                                        const Engine::ClassRegistry& classes);
};

}  // namespace Zeph
