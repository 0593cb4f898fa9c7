/*
 * Checks how object trees are built from JSON, loaded from template and scene files, and cloned
 * from live objects. The component types at the top describe their fields by name through
 * StaticClass, and those descriptions drive both the reading of JSON and the copying. The fixture
 * registers the types, serves a temporary folder as an asset source and collects logged errors, so
 * a test can check a result together with the exact number of complaints. The later tests cover
 * bad input and trees at and past the depth cap.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/FolderSource.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/json/NestedJson.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UIFieldTypes.h"
#include "support/Quiet.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;

struct Lamp : Engine::Component {
    int level = 0;
    // The description is built on the first call and kept in a function-local static, so every
    // later call returns the same object. The string given to Field is the key that JSON uses.
    static const Engine::ClassInfo& StaticClass() {
        static const auto info = Engine::ComponentClass<Lamp>("Lamp").Field<&Lamp::level>("level").Build();
        return *info;
    }
};

// Holds one field for each kind of value a template can set by name: a number, text, a list,
// references to an object, a component and a transform, and an asset.
struct Door : Engine::Component {
    float speed = 0;
    std::string label;
    Engine::List<int32_t> codes;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Lamp> lamp;
    Engine::Ref<Engine::Transform> hinge;
    std::shared_ptr<Engine::TextAsset> note;
    // Not listed in StaticClass, so neither a template nor a copy sets it; its value comes from
    // OnCreated alone.
    bool linkedWhenCreated = false;
    // Records whether both references were already linked when the callback ran, which cannot be
    // told afterwards.
    void OnCreated() override { linkedWhenCreated = target && lamp; }
    static const Engine::ClassInfo& StaticClass() {
        static const auto info = Engine::ComponentClass<Door>("Door")
                                     .Field<&Door::speed>("speed")
                                     .Field<&Door::label>("label")
                                     .Field<&Door::codes>("codes")
                                     .Field<&Door::target>("target")
                                     .Field<&Door::lamp>("lamp")
                                     .Field<&Door::hinge>("hinge")
                                     .Field<&Door::note>("note")
                                     .Build();
        return *info;
    }
};

// A record rather than a component: it sits on no object and is held through shared_ptr, so
// several entries can share one.
struct Note : Engine::RecordOf<Note> {
    std::string text;
    static const Engine::ClassInfo& StaticClass() {
        static const auto info =
            Engine::RecordClass<Note>("Tests.Note", "Tests").Field<&Note::text>("text").Build();
        return *info;
    }
};

// Fields of every other kind a component may hold.
struct Ledger : Engine::Component {
    std::vector<std::shared_ptr<Note>> notes;
    Engine::Dictionary<std::string, int32_t> counts;
    Engine::HashSet<int32_t> seen;
    std::optional<std::string> title;
    Engine::Color tint;
    Engine::Ref<Engine::SceneObject> top;
    Engine::Ref<Lamp> lamp;
    // Transient, so a copy keeps the 5 from construction whatever the original holds.
    int scratch = 5;
    static const Engine::ClassInfo& StaticClass() {
        static const auto info = Engine::ComponentClass<Ledger>("Ledger")
                                     .Field<&Ledger::notes>("notes")
                                     .Field<&Ledger::counts>("counts")
                                     .Field<&Ledger::seen>("seen")
                                     .Field<&Ledger::title>("title")
                                     .Field<&Ledger::tint>("tint")
                                     .Field<&Ledger::top>("top")
                                     .Field<&Ledger::lamp>("lamp")
                                     .Transient<&Ledger::scratch>("scratch")
                                     .Build();
        return *info;
    }
};

// A polymorphic base ahead of the component, so a component's fields do not start where the object does.
struct Marker {
    virtual ~Marker() = default;
    // Not described to the engine at all, so a copy has the 3 it was constructed with.
    int id = 3;
};

// A structure copied member by member: a reference, a value and a member that is not stored.
struct Aim {
    Engine::Ref<Engine::SceneObject> at;
    float weight = 0;
    int scratch = 0;
    static const Engine::ClassInfo& StaticClass() {
        static const auto info = Engine::StructClass<Aim>("Tests.Aim", "Tests")
                                     .Field<&Aim::at>("at")
                                     .Field<&Aim::weight>("weight")
                                     .Transient<&Aim::scratch>("scratch")
                                     .Build();
        return *info;
    }
};

// Marker comes before Lamp in the base list, so the component part need not begin at the object's
// own address. A field's place must be measured from the right start, or a copy would read and
// write the wrong bytes.
struct Beacon final : Marker, Lamp {
    Aim aim;
    std::vector<Aim> aims;
    static const Engine::ClassInfo& StaticClass() {
        static const auto info = Engine::ComponentClass<Beacon>("Beacon")
                                     .Base<Lamp>()
                                     .Field<&Beacon::aim>("aim")
                                     .Field<&Beacon::aims>("aims")
                                     .Build();
        return *info;
    }
};

struct TemplatesTest : ::testing::Test {
    // Declared before the engine, so it is destroyed after it and the files outlast the asset
    // source that reads them.
    Engine::TempFolder folder;
    Engine::HeadlessEngine engine{0.1f, EngineTest::Quiet()};
    Engine::Runtime& runtime = engine.GetRuntime();
    Engine::Templates& templates = runtime.GetTemplates();
    std::vector<Engine::LogEntry> errors;

    // Runs before each test. Beacon is not registered here; the one test that needs it does that
    // itself.
    void SetUp() override {
        runtime.GetComponents().Register<Door>();
        runtime.GetComponents().Register<Lamp>();
        runtime.GetComponents().Register<Ledger>();
        std::filesystem::create_directories(folder.Path() / "notes");
        std::ofstream(folder.Path() / "notes/hello.txt") << "hello";
        runtime.GetAssets().AddSource(std::make_shared<Engine::FolderSource>(folder.Path()));
        // Keeps errors only, so that tests can expect an exact count without other log entries
        // getting in the way.
        runtime.GetLog().Subscribe([this](const Engine::LogEntry& e) {
            if (e.type == Engine::LogType::Error) errors.push_back(e);
        });
    }

    // Builds Gate with a Door, its child Frame, and Frame's child Bulb with a Lamp of level 4 at
    // (1, 2, 3). The caller gives the Door's fields. References in them are paths from below the
    // root, so the lamp is "Frame/Bulb", without "Gate".
    static json DoorTree(json fields) {
        return json{{"name", "Gate"},
                    {"components", json::array({{{"class", "Door"}, {"fields", std::move(fields)}}})},
                    {"children", json::array({{{"name", "Frame"},
                                               {"children", json::array({{{"name", "Bulb"},
                                                                          {"position", {1, 2, 3}},
                                                                          {"components", json::array({{{"class", "Lamp"}, {"fields", {{"level", 4}}}}})}}})}}})}};
    }

    // A chain of objects all named "n", `levels` deep counting the root; `deepest` adds members to the last.
    static std::string Chain(int levels, const std::string& deepest = "") {
        std::string text;
        // Opens every level but the deepest. Chain(2) gives {"name": "n", "children": [{"name":
        // "n"}]}. Building the text in a loop lets tests ask for thousands of levels without
        // recursion.
        for (int i = 1; i < levels; ++i) text += R"({"name": "n", "children": [)";
        text += R"({"name": "n")" + deepest + "}";
        // Each pair closes one children array and the object that holds it.
        for (int i = 1; i < levels; ++i) text += "]}";
        return text;
    }

    // The path of names from a chain's root to its object `levels` deep.
    static std::string ChainPath(int levels) {
        // The path starts at the root's child, since Find looks below the object it is called on.
        // For 3 levels the loop runs once and gives "n/n". The chain needs at least 2 levels, as a
        // lone root has nothing below it to name.
        std::string path = "n";
        for (int i = 2; i < levels; ++i) path += "/n";
        return path;
    }
};

TEST_F(TemplatesTest, SetsFieldsByNameAndLinksReferencesBeforeCreatedCallbacks) {
    auto* gate = templates.Instantiate(
        DoorTree({{"speed", 2.5}, {"label", "北门"}, {"codes", {1, 2, 3}}, {"target", {{"ref", "Frame"}}},
                  {"lamp", {{"ref", "Frame/Bulb"}}}, {"hinge", {{"ref", "Frame/Bulb"}}},
                  {"note", {{"asset", "notes/hello.txt"}}}}),
        nullptr, "gate");
    ASSERT_NE(gate, nullptr);
    auto* door = gate->GetComponent<Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_FLOAT_EQ(door->speed, 2.5f);
    EXPECT_EQ(door->label, "北门");
    EXPECT_EQ(door->codes, (Engine::List<int32_t>{1, 2, 3}));
    Engine::Transform* bulb = gate->GetTransform().Find("Frame/Bulb");
    ASSERT_NE(bulb, nullptr);
    EXPECT_EQ(door->target.Get(), &gate->GetTransform().Find("Frame")->GetSceneObject());
    // The lamp and the hinge use the same path; the type of the field decides whether the object's
    // component or its transform is linked.
    EXPECT_EQ(door->lamp.Get(), bulb->GetSceneObject().GetComponent<Lamp>());
    EXPECT_EQ(door->lamp->level, 4);
    EXPECT_EQ(door->hinge.Get(), bulb) << "a transform by its object's path";
    // True only if the whole tree was built and linked before the callbacks ran, as Frame and Bulb
    // come after the Door in the JSON.
    EXPECT_TRUE(door->linkedWhenCreated);
    ASSERT_TRUE(door->note);
    EXPECT_EQ(door->note->Text(), "hello");
    EXPECT_FLOAT_EQ(bulb->LocalPosition().z, 3.0f);
    EXPECT_TRUE(errors.empty());
}

// A tree with one bad part is refused as a whole: the result is null, exactly one error names the
// cause, and the scene holds as many objects as before.
TEST_F(TemplatesTest, BadTreesGiveNullAndALoggedErrorAndLeaveNothingBehind) {
    struct Case {
        const char* what;
        json tree;
        const char* expected;
    };
    // Each expected text is a fragment of the error, enough to show that the tree was refused for
    // the intended reason and not for another.
    const std::vector<Case> cases = {
        {"unknown class", json{{"name", "x"}, {"components", json::array({{{"class", "Nope"}}})}}, "unknown component class 'Nope'"},
        {"unknown field", DoorTree({{"colour", 1}}), "has no field 'colour'"},
        {"wrong value type", DoorTree({{"speed", "fast"}}), "speed"},
        {"reference outside the tree", DoorTree({{"target", {{"ref", "Elsewhere"}}}}), "no object 'Elsewhere'"},
        {"bad vector", json{{"name", "x"}, {"position", {1, 2}}}, "three numbers"},
        {"children not an array", json{{"name", "x"}, {"children", 5}}, "\"children\""},
    };
    for (const auto& c : cases) {
        errors.clear();
        const size_t before = engine.GetWorld().ActiveScene().ObjectCount();
        EXPECT_EQ(templates.Instantiate(c.tree, nullptr, c.what), nullptr) << c.what;
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].text.find(c.expected), std::string::npos) << c.what << ": " << errors[0].text;
        // Lets a frame end before counting, so objects whose removal waits for that moment are
        // gone too.
        engine.Step();
        EXPECT_EQ(engine.GetWorld().ActiveScene().ObjectCount(), before) << c.what;
    }
}

// Unlike a reference that cannot be found, a missing asset does not refuse the tree. The object is
// built with an empty field, and one error names the path.
TEST_F(TemplatesTest, AMissingAssetLeavesTheFieldEmpty) {
    auto* gate = templates.Instantiate(DoorTree({{"note", {{"asset", "notes/missing.txt"}}}}), nullptr, "gate");
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->GetComponent<Door>()->note);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("notes/missing.txt"), std::string::npos);
}

// A template keeps what its copies refer to: once its source is gone (a closed bundle) and unused
// assets are freed, a new copy still gets the asset.
TEST_F(TemplatesTest, ATemplateKeepsItsAssetsForLaterCopies) {
    Engine::AssetManager& assets = runtime.GetAssets();
    std::ofstream(folder.Path() / "gate.template") << DoorTree({{"note", {{"asset", "notes/hello.txt"}}}}).dump();
    const auto file = assets.Load<Engine::TemplateAsset>("gate.template");
    ASSERT_TRUE(file);
    Engine::SceneObject* first = templates.Instantiate(*file);
    ASSERT_TRUE(first && first->GetComponent<Door>()->note);
    // The first copy holds the note as well. It has to go, or it would keep the asset in use and
    // hide whether the template does.
    engine.GetWorld().DestroyImmediate(*first);
    // With the file gone, the asset cannot be loaded again, so the second copy can get it only
    // from what is still held in memory.
    std::filesystem::remove_all(folder.Path() / "notes");
    // Must come after the first copy is destroyed, when the template is what remains to keep the
    // note in use.
    assets.FreeUnused();
    Engine::SceneObject* second = templates.Instantiate(*file);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->GetComponent<Door>()->note);
    EXPECT_EQ(second->GetComponent<Door>()->note->Text(), "hello");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front().text;
}

TEST_F(TemplatesTest, TemplateAndSceneFilesLoadFromAssets) {
    std::ofstream(folder.Path() / "gate.template") << DoorTree({{"label", "file"}}).dump();
    // A scene file lists its root objects under "objects", each written like the root of a
    // template. This Gate has a Door with no fields set.
    std::ofstream(folder.Path() / "town.scene") << json{{"objects", json::array({DoorTree(json::object()), {{"name", "Sky"}}})}}.dump();
    std::ofstream(folder.Path() / "broken.template") << "{ not json";
    auto gateFile = runtime.GetAssets().Load<Engine::TemplateAsset>("gate.template");
    ASSERT_TRUE(gateFile);
    auto* gate = templates.Instantiate(*gateFile);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->GetComponent<Door>()->label, "file");
    EXPECT_FALSE(runtime.GetAssets().Load<Engine::TemplateAsset>("broken.template"));
    // The single error belongs to the broken file, which also shows that loading and building the
    // good template logged none.
    EXPECT_EQ(errors.size(), 1u);

    templates.RegisterSceneFile(runtime.GetScenes(), "town", "town.scene");
    auto op = runtime.GetScenes().LoadAsync("town");
    ASSERT_TRUE(op);
    // The scene is built during this step; until then only the request exists.
    engine.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->ErrorText().empty());
    EXPECT_NE(engine.GetWorld().FindRootObject("Sky"), nullptr);
    EXPECT_NE(engine.GetWorld().FindRootObject("Gate"), nullptr);
}

TEST_F(TemplatesTest, CloneCopiesFieldsAndRemapsReferencesInsideTheTree) {
    auto* gate = templates.Instantiate(DoorTree({{"lamp", {{"ref", "Frame/Bulb"}}}, {"hinge", {{"ref", "Frame"}}}}),
                                       nullptr, "gate");
    ASSERT_NE(gate, nullptr);
    Engine::SceneObject& outside = engine.GetWorld().CreateObject("Outside");
    auto* door = gate->GetComponent<Door>();
    // Changed on the live object after it was built, so the copy must take its values from the
    // object and not from the JSON.
    door->target = &outside;
    door->speed = 7;
    auto* copy = templates.Clone(*gate);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, gate);
    auto* copied = copy->GetComponent<Door>();
    EXPECT_FLOAT_EQ(copied->speed, 7.0f);
    EXPECT_EQ(copied->target.Get(), &outside);  // outside the tree: the same object
    EXPECT_EQ(copied->lamp.Get(), copy->GetTransform().Find("Frame/Bulb")->GetSceneObject().GetComponent<Lamp>());
    // Both trees have a lamp at the same path, so this tells a remapped reference from one still
    // pointing into the original.
    EXPECT_NE(copied->lamp.Get(), door->lamp.Get());
    EXPECT_EQ(copied->hinge.Get(), copy->GetTransform().Find("Frame"));
}

// Where an object sits under a root: the child index at each level.
std::vector<size_t> PlaceOf(const Engine::Transform& t, const Engine::Transform& root) {
    std::vector<size_t> place;
    // Climbs from the object to the root and puts each index in front, so the top level comes
    // first: the second child of the root's first child gives {0, 1}. The object must lie under
    // the root, because the walk ends nowhere else. The root itself gives an empty list.
    for (const Engine::Transform* at = &t; at != &root; at = at->Parent())
        place.insert(place.begin(), static_cast<size_t>(at->SiblingIndex()));
    return place;
}

// The reverse of PlaceOf: follows the child indexes down, so a place taken in the original finds
// its counterpart in a copy even where siblings share a name. The indexes are not checked, so the
// place must exist in this tree. An empty one gives the root.
Engine::SceneObject& At(Engine::SceneObject& root, const std::vector<size_t>& place) {
    Engine::Transform* t = &root.GetTransform();
    for (size_t i : place) t = t->Children()[i];
    return t->GetSceneObject();
}

// The same objects, flags, poses and component classes in the same order; `skip` is left out of the
// original (a copy made inside it).
void ExpectSameTree(const Engine::SceneObject& original, const Engine::SceneObject& copy,
                    const Engine::Transform& skip) {
    EXPECT_EQ(copy.Name(), original.Name());
    EXPECT_EQ(copy.ActiveSelf(), original.ActiveSelf()) << original.Name();
    EXPECT_EQ(copy.Tag(), original.Tag()) << original.Name();
    EXPECT_EQ(copy.Layer(), original.Layer()) << original.Name();
    const Engine::Transform& a = original.GetTransform();
    const Engine::Transform& b = copy.GetTransform();
    EXPECT_EQ(b.LocalPosition(), a.LocalPosition()) << original.Name();
    EXPECT_EQ(b.LocalScale(), a.LocalScale()) << original.Name();
    const Engine::Quaternion& q = a.LocalRotation();
    const Engine::Quaternion& r = b.LocalRotation();
    // Compared exactly, without a tolerance: a copy takes the stored rotation as it is and does
    // not work it out again.
    EXPECT_TRUE(q.x == r.x && q.y == r.y && q.z == r.z && q.w == r.w) << original.Name();
    // A fatal check leaves only this call, which is enough to keep the loop below from indexing
    // past the shorter list.
    ASSERT_EQ(copy.Components().size(), original.Components().size()) << original.Name();
    for (size_t i = 0; i < original.Components().size(); ++i) {
        const Engine::Component& c = *original.Components()[i];
        // typeid on a reference to a polymorphic object gives its real class, so a Lamp in place
        // of a Door would be noticed.
        EXPECT_EQ(typeid(*copy.Components()[i]), typeid(c)) << original.Name();
        EXPECT_EQ(copy.Components()[i]->Enabled(), c.Enabled()) << original.Name();
    }
    // A copy placed inside its original shows up among the original's children, though it was not
    // there when the copy was made. Leaving it out restores the list as it was. For a copy made
    // beside the original, nothing matches and nothing is dropped.
    std::vector<const Engine::Transform*> children;
    for (const Engine::Transform* child : a.Children())
        if (child != &skip) children.push_back(child);
    ASSERT_EQ(b.Children().size(), children.size()) << original.Name();
    for (size_t i = 0; i < children.size(); ++i)
        ExpectSameTree(children[i]->GetSceneObject(), b.Children()[i]->GetSceneObject(), skip);
}

TEST_F(TemplatesTest, ACopyMatchesItsOriginalAndItsReferencesPointIntoTheCopy) {
    // Two bulbs of one name, the second with two lamps: a reference is to that very object and component.
    const json bulb = {{"name", "Bulb"},
                       {"components", json::array({{{"class", "Lamp"}, {"fields", {{"level", 1}}}}})}};
    // Mirrored, rotated and with one lamp disabled: values away from the defaults, so a property
    // the copy leaves out shows up in the comparison.
    const json twoLamps = {
        {"name", "Bulb"},
        {"position", {1, 2, 3}},
        {"scale", {-1, 1, 1}},
        {"rotation", {0, 0, 30}},
        {"components", json::array({{{"class", "Lamp"}, {"fields", {{"level", 2}}}},
                                    {{"class", "Lamp"}, {"enabled", false}, {"fields", {{"level", 3}}}}})}};
    // Frame is inactive, so the copy must carry that flag and references must still reach the
    // objects beneath it.
    const json tree = {
        {"name", "Gate"},
        {"tag", "Door"},
        {"layer", 5},
        {"components", json::array({{{"class", "Door"},
                                     {"fields",
                                      {{"speed", 2.5},
                                       {"label", "北门"},
                                       {"codes", {4, 5}},
                                       {"note", {{"asset", "notes/hello.txt"}}}}}},
                                    {{"class", "Ledger"}}})},
        {"children",
         json::array({{{"name", "Frame"}, {"active", false}, {"children", json::array({bulb, twoLamps})}}})}};
    auto* gate = templates.Instantiate(tree, nullptr, "gate");
    ASSERT_NE(gate, nullptr);
    Engine::Transform& frame = *gate->GetTransform().Find("Frame");
    Engine::SceneObject& second = frame.Children()[1]->GetSceneObject();
    // Taken by index because the object has two lamps, and a lookup by type could not single out
    // the disabled one of level 3.
    auto* secondLamp = dynamic_cast<Lamp*>(second.Components()[1].get());
    Engine::SceneObject& outside = engine.GetWorld().CreateObject("Outside");
    auto* door = gate->GetComponent<Door>();
    door->target = &outside;
    // Linked by hand, since the path "Frame/Bulb" would fit both bulbs.
    door->lamp = secondLamp;
    door->hinge = &second.GetTransform();
    auto* ledger = gate->GetComponent<Ledger>();
    const auto note = std::make_shared<Note>();
    note->text = "一";
    // One record twice and a null: the copy must make a single new record for the first two
    // entries and leave the third empty.
    ledger->notes = {note, note, nullptr};
    // "b" goes in before "a", so a copy that sorted its keys would differ from one that keeps the
    // order.
    ledger->counts.Add("b", 2);
    ledger->counts.Add("a", 1);
    ledger->seen.Add(7);
    ledger->title = "账";
    ledger->tint = Engine::Color(0.25f, 0.5f, 0.75f, 1.0f);
    ledger->top = gate;
    ledger->lamp = secondLamp;
    // Differs from the constructed 5, so a copied value could not pass unnoticed.
    ledger->scratch = 9;

    // The first pass copies to the top of the scene, the second under the original's own Frame,
    // where the copy must not take itself in as part of what it copies. The cast gives both list
    // entries one type, which the loop needs.
    for (Engine::Transform* under : {static_cast<Engine::Transform*>(nullptr), &frame}) {
        SCOPED_TRACE(under ? "copied inside itself" : "copied beside");
        errors.clear();
        Engine::SceneObject* copy = templates.Clone(*gate, under);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetTransform().Parent(), under);
        ExpectSameTree(*gate, *copy, copy->GetTransform());
        auto* copiedDoor = copy->GetComponent<Door>();
        auto* copiedLedger = copy->GetComponent<Ledger>();
        ASSERT_TRUE(copiedDoor && copiedLedger);
        EXPECT_FLOAT_EQ(copiedDoor->speed, 2.5f);
        EXPECT_EQ(copiedDoor->label, "北门");
        EXPECT_EQ(copiedDoor->codes, door->codes);
        EXPECT_EQ(copiedDoor->note, door->note) << "assets are shared";
        EXPECT_EQ(copiedDoor->target.Get(), &outside) << "outside the tree: the same object";
        // Finds the copy's second bulb by position, as its name would lead to either of the two.
        Engine::SceneObject& copiedSecond = At(*copy, PlaceOf(second.GetTransform(), gate->GetTransform()));
        EXPECT_EQ(copiedDoor->lamp.Get(), copiedSecond.Components()[1].get());
        EXPECT_EQ(copiedDoor->hinge.Get(), &copiedSecond.GetTransform());
        EXPECT_EQ(copiedLedger->lamp.Get(), copiedDoor->lamp.Get());
        // A reference to the root of the tree counts as inside it and becomes the copy's root.
        EXPECT_EQ(copiedLedger->top.Get(), copy);
        EXPECT_EQ(dynamic_cast<Lamp&>(*copiedSecond.Components()[1]).level, 3);
        // Records are the copy's own, shared where the original's are.
        ASSERT_EQ(copiedLedger->notes.size(), 3u);
        ASSERT_TRUE(copiedLedger->notes[0]);
        // Compares pointers, not text: a change to the copy's record must not reach the
        // original's.
        EXPECT_NE(copiedLedger->notes[0], note);
        EXPECT_EQ(copiedLedger->notes[0], copiedLedger->notes[1]);
        EXPECT_EQ(copiedLedger->notes[0]->text, "一");
        EXPECT_EQ(copiedLedger->notes[2], nullptr);
        std::vector<std::string> keys;
        copiedLedger->counts.ForEach([&](const std::string& key, int32_t) { keys.push_back(key); });
        EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"})) << "in the original's order";
        EXPECT_EQ(copiedLedger->counts, ledger->counts);
        EXPECT_EQ(copiedLedger->seen, ledger->seen);
        EXPECT_EQ(copiedLedger->title, ledger->title);
        EXPECT_EQ(copiedLedger->tint, ledger->tint);
        EXPECT_EQ(copiedLedger->scratch, 5) << "a field that is not stored is not copied";
        EXPECT_TRUE(errors.empty());
        // Removes the copy so that the next pass starts with the original alone.
        engine.GetWorld().DestroyImmediate(*copy);
    }
}

TEST_F(TemplatesTest, CopiesReachEveryFieldOfAClassWhoseComponentPartIsNotFirst) {
    runtime.GetComponents().Register<Beacon>();
    Engine::World& world = engine.GetWorld();
    Engine::SceneObject& outside = world.CreateObject("Outside");
    for (int round = 0; round < 2; ++round) {  // the second copy takes the places the first worked out
        SCOPED_TRACE(round);
        Engine::SceneObject& mast = world.CreateObject("Mast");
        Engine::SceneObject& top = world.CreateObject("Top", &mast.GetTransform());
        auto& beacon = top.AddComponent<Beacon>();
        // 6 in the first round and 7 in the second, so a second copy that repeated the first one's
        // values would fail.
        beacon.level = 6 + round;
        beacon.id = 8;
        // Points at the root of the copied tree, so it must be remapped, while the last member is
        // transient and its 9 must not arrive.
        beacon.aim = {&mast, 0.5f, 9};
        // One element refers outside the tree and one to its own object, so each must be remapped
        // by itself: the first stays as it is, the second moves to the copy.
        beacon.aims = {{&outside, 1.5f, 4}, {&top, 2.5f, 4}};
        Engine::SceneObject* copy = templates.Clone(mast);
        ASSERT_NE(copy, nullptr);
        Engine::SceneObject& copiedTop = copy->GetTransform().Children().front()->GetSceneObject();
        auto* copied = copiedTop.GetComponent<Beacon>();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->level, 6 + round) << "a base's field";
        EXPECT_EQ(copied->id, 3) << "not a field: as constructed";
        EXPECT_EQ(copied->aim.at.Get(), copy);
        EXPECT_FLOAT_EQ(copied->aim.weight, 0.5f);
        EXPECT_EQ(copied->aim.scratch, 0) << "not stored: value-initialised";
        ASSERT_EQ(copied->aims.size(), 2u);
        EXPECT_EQ(copied->aims[0].at.Get(), &outside);
        EXPECT_EQ(copied->aims[1].at.Get(), &copiedTop);
        EXPECT_FLOAT_EQ(copied->aims[1].weight, 2.5f);
        EXPECT_EQ(copied->aims[1].scratch, 0);
    }
    EXPECT_TRUE(errors.empty());
}

// These files fail while they are loaded, so no template exists to instantiate. Text nested too
// deeply, text that is not JSON and JSON of the wrong shape each give null and one error that
// names the file.
TEST_F(TemplatesTest, HostileFilesAreRefusedWhenLoaded) {
    struct Case {
        const char* file;
        std::string text;
        std::string expected;
    };
    const std::string cap = std::to_string(Engine::Json::kMaxDepth);
    // A chain nests two JSON levels for each level of the tree, an object and its children array:
    // 3 objects with 2 arrays between them are 5 deep. The truncated text is cut after 30
    // characters, 27 of them up to the first "[", so it ends inside the second object's first key.
    const std::vector<Case> cases = {
        {"children.template", Chain(5000), cap},
        {"past-the-cap.template", Chain(Engine::Templates::kMaxTreeDepth + 1), cap},
        {"arrays.template",
         R"({"components": [{"class": "Door", "fields": {"codes": )" + EngineTest::NestedArrays(100000) + "}}]}",
         cap},
        {"objects.template", R"({"tag": )" + EngineTest::NestedObjects(100000) + "}", cap},
        {"town.scene", R"({"objects": )" + EngineTest::NestedArrays(100000) + "}", cap},
        {"truncated.template", Chain(3).substr(0, 30), "not valid JSON"},
        {"words.template", "a gate", "not valid JSON"},
        {"list.template", "[]", "not an object"},
    };
    for (const auto& c : cases) {
        errors.clear();
        std::ofstream(folder.Path() / c.file) << c.text;
        EXPECT_FALSE(runtime.GetAssets().Load<Engine::TemplateAsset>(c.file)) << c.file;
        ASSERT_EQ(errors.size(), 1u) << c.file;
        // The file's name must be in the message, as it is what tells someone reading the log
        // where to look.
        EXPECT_NE(errors[0].text.find(c.file), std::string::npos) << errors[0].text;
        EXPECT_NE(errors[0].text.find(c.expected), std::string::npos) << errors[0].text;
    }
}

TEST_F(TemplatesTest, TreesPastTheCapAreRefusedWithoutOverflowing) {
    const std::string cap = std::to_string(Engine::Templates::kMaxTreeDepth);
    const size_t before = engine.GetWorld().ActiveScene().ObjectCount();
    // The first is far past the cap, the second past it by a single level, which pins the exact
    // limit.
    for (int levels : {10000, Engine::Templates::kMaxTreeDepth + 1}) {
        errors.clear();
        // The tree is passed as parsed JSON and not through a file, so Instantiate has to apply
        // the cap itself.
        EXPECT_EQ(templates.Instantiate(json::parse(Chain(levels)), nullptr, "chain"), nullptr) << levels;
        ASSERT_EQ(errors.size(), 1u) << levels;
        EXPECT_NE(errors[0].text.find(cap), std::string::npos) << errors[0].text;
    }
    // Counted without a step in between, so a refused tree must leave nothing waiting to be
    // removed.
    EXPECT_EQ(engine.GetWorld().ActiveScene().ObjectCount(), before);

    // The last round of the loop left its error in the list.
    errors.clear();
    Engine::SceneObject& live = engine.GetWorld().CreateObject("n");
    Engine::Transform* at = &live.GetTransform();
    // The root and kMaxTreeDepth objects below it make one level more than the cap. Live objects
    // can be nested that deep; it is the copy that is refused.
    for (int i = 1; i <= Engine::Templates::kMaxTreeDepth; ++i)
        at = &engine.GetWorld().CreateObject("n", at).GetTransform();
    EXPECT_EQ(templates.Clone(live), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find(cap), std::string::npos) << errors[0].text;
}

TEST_F(TemplatesTest, DeepTreesUpToTheCapInstantiateAndCopy) {
    struct Case {
        const char* file;
        int levels;
    };
    // Starts with a comma because Chain puts it straight after the deepest object's name.
    const std::string lamp = R"(, "components": [{"class": "Lamp", "fields": {"level": 9}}])";
    std::ofstream(folder.Path() / "200.template") << Chain(200, lamp);
    // Exactly at the cap, so together with the refusal of one level more it fixes the limit from
    // both sides.
    std::ofstream(folder.Path() / "cap.template") << Chain(Engine::Templates::kMaxTreeDepth);
    for (const Case& c :
         {Case{"200.template", 200}, Case{"cap.template", Engine::Templates::kMaxTreeDepth}}) {
        auto file = runtime.GetAssets().Load<Engine::TemplateAsset>(c.file);
        ASSERT_TRUE(file) << c.file;
        auto* tree = templates.Instantiate(*file);
        ASSERT_NE(tree, nullptr) << c.file;
        // Copies the tree just built, so one file checks the cap for building and for cloning.
        auto* copy = templates.Clone(*tree);
        ASSERT_NE(copy, nullptr) << c.file;
        for (Engine::SceneObject* root : {tree, copy}) {
            Engine::Transform* deepest = root->GetTransform().Find(ChainPath(c.levels));
            ASSERT_NE(deepest, nullptr) << c.file;
            // Nothing lies below the object at the end of the path, so the chain is neither cut
            // short nor longer than it was written.
            EXPECT_TRUE(deepest->Children().empty()) << c.file;
            // Only this file has a lamp at its end. Its level shows that fields still arrive at
            // that depth, in the built tree and in its copy.
            if (c.levels == 200) {
                auto* deepLamp = deepest->GetSceneObject().GetComponent<Lamp>();
                ASSERT_NE(deepLamp, nullptr) << c.file;
                EXPECT_EQ(deepLamp->level, 9);
            }
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front().text;
}

}  // namespace
