/*
 * Walks the active objects of a UI root depth-first, then those of the world-space panels, and
 * turns them into hit areas and a sorted draw list. Run resets the working vectors, Walk takes
 * visits off stack_, and VisitObject handles one object and pushes its children with the pose and
 * panel they inherit. Panels collect in panels_ and widgets in entries_, which name their panel by
 * index because panels_ grows during the walk. Emit runs last, since it needs the whole set of
 * panels to rank them.
 */
#include "engine/ui/UILayoutPass.h"

#include <algorithm>
#include <numeric>

#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDrawSink.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

namespace {

// Rects that do not meet give a zero size instead of a negative one: x spans 0..10 and 20..30 give
// x0 = 20, x1 = 10 and so width 0.
Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void UILayoutPass::Run(SceneObject& root, const Rect& screen, FontCache& fonts, DrawList& out,
                       std::vector<UIHitArea>& hits, const WorldPanels& world) {
    root_ = &root;
    screen_ = screen;
    fonts_ = &fonts;
    camera_ = world.camera;
    hits_ = &hits;
    hits.clear();
    panels_.clear();
    entries_.clear();
    // Index 0 is the root's own layer, with a null panel and depth 0. It takes widgets that have
    // no UIPanel above them, and every top-level visit starts from it.
    panels_.push_back({nullptr, &root, 0, false, {}, {}});

    VisitObject({&root.GetTransform(), Matrix4x4::Identity(), 0, false}, true);
    Walk();
    // WorldPose uses camera_ without a check, so world visits may be pushed only when there is a
    // camera.
    if (camera_)
        for (UIPanel* panel : world.panels) {
            stack_.push_back({&panel->GetTransform(), Matrix4x4::Identity(), 0, true});
            Walk();
        }
    // Frames are handed over once the walks are done, because widgets keep adding to their panel's
    // content until then. An anchor that targets a panel during the walk therefore reads the clip
    // of the previous pass.
    for (const PanelState& p : panels_)
        if (p.panel) p.panel->SetLastFrame(p.frame);
    Emit(out);
}

void UILayoutPass::Walk() {
    while (!stack_.empty()) {
        // Copied before the pop, as VisitObject pushes onto the same stack.
        const Visit visit = stack_.back();
        stack_.pop_back();
        VisitObject(visit, false);
    }
}

bool UILayoutPass::WorldPose(const Transform& transform, Matrix4x4& out) const {
    const Vector3 view = camera_->WorldToViewportPoint(transform.Position());
    if (view.z < camera_->NearClipPlane() || view.z > camera_->FarClipPlane()) return false;
    // Viewport coordinates run from 0 to 1 across the screen rect: with x = -640 and width 1280, a
    // view.x of 0.75 lands at 320.
    const Vector3 at{screen_.x + view.x * screen_.width, screen_.y + view.y * screen_.height, 0};
    out = Matrix4x4::TRS(at, Quaternion::Identity(), Vector3::One());
    return true;
}

// Finds the rect an anchor holds on to, trying the widget first, then a clipping panel, the root's
// screen and at last a bare position. False means the target is not below this root, and the
// caller leaves that side without a rect.
bool UILayoutPass::TargetRect(SceneObject& target, Rect& out) const {
    if (const auto* widget = target.GetComponent<UIWidget>()) {
        out = BoundsOf(widget->RootCorners());
        return true;
    }
    if (const auto* panel = target.GetComponent<UIPanel>(); panel && panel->LastFrame().clipped) {
        out = panel->LastFrame().clip;
        return true;
    }
    if (&target == root_) {
        out = screen_;
        return true;
    }
    // Any other object: its position, brought into the root's space along its parents.
    Matrix4x4 pose = Matrix4x4::Identity();
    const Transform* t = &target.GetTransform();
    for (; t && &t->GetSceneObject() != root_; t = t->Parent()) pose = t->LocalMatrix() * pose;
    if (!t) return false;
    const Vector3 p = pose.MultiplyPoint3x4(Vector3::Zero());
    // A rect of zero size, so all four sides of the target are the same point.
    out = {p.x, p.y, 0, 0};
    return true;
}

uint32_t UILayoutPass::BeginPanel(UIPanel& panel, const Visit& visit, const UIAffine& pose, uint32_t parent) {
    // This reference is good only until the push_back at the end, which may move the vector's
    // storage.
    const PanelState& above = panels_[parent];
    // Softness starts as the parent's, so a panel that does not clip keeps both the clip and the
    // soft edges it inherits.
    PanelState state{&panel, &visit.transform->GetSceneObject(), panel.Depth(), visit.world, above.softness, {}};
    UIPanel::Frame& frame = state.frame;
    frame.alpha = panel.Alpha() * above.frame.alpha;
    frame.clipped = above.frame.clipped;
    frame.clip = above.frame.clip;
    if (panel.Clipping() != UIClipping::None) {
        const Rect local = panel.LocalClip();
        // The clip stays axis-aligned: a rotated panel clips to the bounds of its turned region.
        Rect clip = BoundsOf(pose.Corners({local.XMin(), local.YMin()}, {local.XMax(), local.YMax()}));
        frame.clip = above.frame.clipped ? Intersection(clip, above.frame.clip) : clip;
        frame.clipped = true;
        state.softness = panel.ClipSoftness();
    }
    frame.localPosition = visit.transform->LocalPosition();
    const UIAffine parentPose = UIAffine::Of(visit.parentPose);
    // The lengths of the parent pose's two axes, so a parent scaled by 2 and turned by any angle
    // still gives 2.
    frame.parentScale = {Vector2(parentPose.a, parentPose.b).Magnitude(), Vector2(parentPose.c, parentPose.d).Magnitude()};
    panels_.push_back(state);
    return static_cast<uint32_t>(panels_.size() - 1);
}

void UILayoutPass::VisitObject(const Visit& visit, bool isRoot) {
    Transform& transform = *visit.transform;
    SceneObject& object = transform.GetSceneObject();
    // One scratch vector serves all objects. That works because children are pushed for later, not
    // visited from inside this call.
    elements_.clear();
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled())
            if (UIElement* e = c->AsUIElement()) elements_.push_back(e);
    // Going role by role makes the steps below independent of the order in which the components
    // were added.
    const auto each = [&](UIElementRole role, auto&& fn) {
        for (UIElement* e : elements_)
            if (e->Role() == role) fn(e);
    };

    if (!isRoot) {
        each(UIElementRole::Widget, [&](UIElement* e) {
            auto* w = static_cast<UIWidget*>(e);
            if (!w->IsAnchored()) return;
            Rect rects[4];
            const UIAnchor* anchors[4] = {&w->leftAnchor, &w->rightAnchor, &w->bottomAnchor, &w->topAnchor};
            // A side stays null when its anchor has no target or the target has no rect here.
            const Rect* sides[4] = {};
            for (int i = 0; i < 4; ++i)
                if (SceneObject* target = anchors[i]->target.Get(); target && TargetRect(*target, rects[i]))
                    sides[i] = &rects[i];
            w->HoldAnchors(visit.parentPose, sides[0], sides[1], sides[2], sides[3]);
        });
    }
    // Grids move their children, so this has to come before the children are visited for them to
    // be placed this frame.
    each(UIElementRole::Grid, [](UIElement* e) { static_cast<UIGrid*>(e)->RepositionIfNeeded(); });

    // Taken once anchors and grids have moved the object, so it is drawn where they put it this frame.
    Matrix4x4 poseMatrix = Matrix4x4::Identity();
    if (visit.world) {
        // Behind the camera nothing of it can be seen.
        if (!WorldPose(transform, poseMatrix)) return;
    } else if (!isRoot) {
        poseMatrix = visit.parentPose * transform.LocalMatrix();
    }
    const UIAffine pose = UIAffine::Of(poseMatrix);
    uint32_t panel = visit.panel;
    // Replaces the index for the rest of the visit, so widgets and hit boxes on the panel's own
    // object belong to it, as do the children.
    each(UIElementRole::Panel, [&](UIElement* e) { panel = BeginPanel(*static_cast<UIPanel*>(e), visit, pose, panel); });

    const UIWidget* firstWidget = nullptr;
    each(UIElementRole::Widget, [&](UIElement* e) {
        auto* w = static_cast<UIWidget*>(e);
        // Brought up to date before LocalRect is read, since a refresh can change the size, as
        // with a label that fits its text.
        w->Refresh(*fonts_);
        const Rect r = w->LocalRect();
        const DrawCorners corners = pose.Corners({r.XMin(), r.YMin()}, {r.XMax(), r.YMax()});
        PanelState& state = panels_[panel];
        w->Placed(corners, state.panel, state.frame.alpha);
        entries_.push_back({w, panel, w->Depth(), static_cast<uint32_t>(entries_.size()), pose});
        // Widgets on the panel's own object, such as a background, do not count as content.
        if (state.object != &object) {
            const Rect bounds = BoundsOf(corners);
            state.frame.content = state.frame.hasContent ? Union(state.frame.content, bounds) : bounds;
            state.frame.hasContent = true;
        }
        if (!firstWidget) firstWidget = w;
    });
    // Runs after the widgets because the box may take its shape, and takes its depth, from the
    // object's first widget. The clip is copied so that the hit area stands on its own.
    each(UIElementRole::HitBox, [&](UIElement* e) {
        const Rect box = static_cast<UIBoxCollider*>(e)->LocalBox(firstWidget);
        const PanelState& state = panels_[panel];
        hits_->push_back({&object, pose.Corners({box.XMin(), box.YMin()}, {box.XMax(), box.YMax()}), state.frame.clipped,
                          state.frame.clip, state.depth, firstWidget ? firstWidget->Depth() : 0,
                          static_cast<uint32_t>(hits_->size()), object.Layer()});
    });

    const auto& children = transform.Children();
    // Pushed in reverse so that the first child is popped first: children A, B go on as B, A and
    // are walked A, B, each with its whole subtree.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->GetSceneObject().ActiveSelf()) stack_.push_back({*it, poseMatrix, panel, visit.world});
}

void UILayoutPass::Emit(DrawList& out) {
    out.Clear();
    order_.resize(panels_.size());
    std::iota(order_.begin(), order_.end(), 0u);
    // World panels sort before all others whatever their depth. The stable sort leaves equal
    // depths in walk order.
    std::stable_sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        if (panels_[a].world != panels_[b].world) return panels_[a].world;
        return panels_[a].depth < panels_[b].depth;
    });
    // The inverse of order_: an order_ of {2, 0, 1} gives a rank_ of {1, 2, 0}.
    rank_.assign(panels_.size(), 0);
    for (uint32_t i = 0; i < order_.size(); ++i) rank_[order_[i]] = i;
    std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
        if (a.panel != b.panel) return rank_[a.panel] < rank_[b.panel];
        if (a.depth != b.depth) return a.depth < b.depth;
        // The walk index is unique, so no two entries compare equal and a plain sort gives the
        // same result each time.
        return a.order < b.order;
    });

    // Entries are now grouped in the same panel sequence as order_, so one index moves through
    // them once across all panels.
    size_t next = 0;
    for (const uint32_t p : order_) {
        const PanelState& state = panels_[p];
        DrawPanel panel{state.depth, state.frame.clipped, state.frame.clip, state.softness,
                        static_cast<uint32_t>(out.items.size()), 0};
        for (; next < entries_.size() && entries_[next].panel == p; ++next) {
            const Entry& entry = entries_[next];
            if (entry.widget->FinalAlpha() <= 0) continue;
            if (state.frame.clipped && !BoundsOf(entry.widget->RootCorners()).Overlaps(state.frame.clip)) continue;
            UIDrawSink sink(out, entry.pose, state.frame.alpha, entry.widget->GetMaterial());
            entry.widget->Fill(sink);
        }
        panel.itemCount = static_cast<uint32_t>(out.items.size()) - panel.firstItem;
        // A panel whose widgets were all faded out or outside the clip adds nothing to the list.
        if (panel.itemCount > 0) out.panels.push_back(panel);
    }
}

}  // namespace Engine
