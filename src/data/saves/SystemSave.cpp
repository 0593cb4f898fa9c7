/*
 * Keeps the player's settings and collected progress in one record, with the rules for changing
 * its key maps and the reflection data that names its fields. A new record starts on the default
 * bindings, and the two rebinding setters go through Rebind, which builds a complete new map
 * before the old one is replaced. StaticClass registers the fields, and FileClasses gathers that
 * class together with a list of enums. The methods here change memory only and leave SaveService's
 * saveSystemFlag alone, so a caller has to set it for the change to be written.
 */
#include "data/saves/SystemSave.h"

#include <algorithm>
#include <optional>

#include "data/tables/ConfigDataManager.h"
#include "data/DataEncoding.h"
#include "data/tables/TableRecords.h"

namespace Zeph {

namespace {

bool MayShare(EKeyMapFunction function) {
    const auto& allowed = SystemSave::allowSameKeyFunctionList();
    return std::find(allowed.begin(), allowed.end(), function) != allowed.end();
}

// The function takes the button and whoever held it takes the function's old one. With the sharing rule
// (gamepad buttons), two functions that may share keep one button, and a function that shared the old
// button follows the function when the swap would leave two functions on one button. A function without a
// binding leaves the map as it is.
template <class Button>
SystemSave::KeyMap<Button> Rebind(const SystemSave::KeyMap<Button>& map, EKeyMapFunction function,
                                  Button button, bool sharingRule) {
    const Button* bound = map.Find(function);
    if (!bound) return map;
    const Button old = *bound;
    // The first other function on the old button, if there is one. It is looked up before the
    // swap, because afterwards a displaced function may sit on that button too and could not be
    // told apart.
    std::optional<EKeyMapFunction> partner;
    map.ForEach([&](EKeyMapFunction f, Button b) {
        if (!partner && f != function && b == old) partner = f;
    });
    // Built beside the source map, because the setters pass their own member as map and the loops
    // still read it.
    SystemSave::KeyMap<Button> rebound;
    bool shared = false;
    // From the gamepad defaults, giving 交互 button B puts 加速, which held B, on A: the two change
    // places and neither is left unbound.
    map.ForEach([&](EKeyMapFunction f, Button b) {
        if (f == function) {
            rebound[f] = button;
        } else if (b != button) {
            rebound[f] = b;
        } else if (sharingRule && MayShare(f) && MayShare(function)) {
            rebound[f] = b;
            shared = true;
        } else {
            rebound[f] = old;
        }
    });
    // Say F and G share X while H holds Y, and F moves to Y. H may not share, so it takes X and
    // now collides with G; G then follows F to Y, leaving F and G on Y and H alone on X. If F
    // moves to a free button instead, nothing collides and G stays on X.
    if (sharingRule && partner && !shared) {
        bool twoOnOne = false;
        // Compares every pair of different functions. The map is only read here; the partner moves
        // after both loops have ended.
        rebound.ForEach([&](EKeyMapFunction f, Button b) {
            rebound.ForEach([&](EKeyMapFunction g, Button c) { twoOnOne = twoOnOne || (f != g && b == c); });
        });
        if (twoOnOne) rebound[*partner] = button;
    }
    return rebound;
}

// Lists the functions in the map's own order; a button nobody holds gives an empty list.
template <class Button>
std::vector<EKeyMapFunction> FunctionsOn(const SystemSave::KeyMap<Button>& map, Button button) {
    std::vector<EKeyMapFunction> functions;
    map.ForEach([&](EKeyMapFunction f, Button b) {
        if (b == button) functions.push_back(f);
    });
    return functions;
}

// A function without a binding gives an empty name, so callers need no separate test for it.
template <class Button>
std::string BindingName(const SystemSave::KeyMap<Button>& map, EKeyMapFunction function) {
    const Button* button = map.Find(function);
    return button ? NameOf(*button) : std::string();
}

// Clearing first drops bindings of functions the defaults do not list; assigning alone would leave
// them in the map.
template <class Button>
void CopyInto(SystemSave::KeyMap<Button>& map, const SystemSave::KeyMap<Button>& defaults) {
    map.Clear();
    defaults.ForEach([&](EKeyMapFunction f, Button b) { map[f] = b; });
}

}  // namespace

// The argument only selects the overload and its value is ignored. The info is built on the first
// call and lives for the rest of the run, so the returned reference stays valid.
const Engine::ClassInfo& ReflectEnum(ELanguageName) {
    static const auto info = Engine::EnumClass("Zeph.ELanguageName", std::string(kGameLibrary));
    return *info;
}

// Without these bindings a fresh record could not be rebound, since Rebind ignores a function that
// has none.
SystemSave::SystemSave() {
    SetDefaultKeyMap();
}

// Built once, on the first call. The shared map is const, and SetDefaultKeyMap copies its entries,
// so rebinding never alters the defaults.
const SystemSave::KeyMap<EKeyMapHandler>& SystemSave::defaultKeyMapHandlerDic() {
    static const KeyMap<EKeyMapHandler> map = [] {
        KeyMap<EKeyMapHandler> m;
        m[EKeyMapFunction::交互] = EKeyMapHandler::A;
        m[EKeyMapFunction::加速] = EKeyMapHandler::B;
        return m;
    }();
    return map;
}

const SystemSave::KeyMap<EKeyMapKB>& SystemSave::defaultKeyMapKBDic() {
    static const KeyMap<EKeyMapKB> map = [] {
        KeyMap<EKeyMapKB> m;
        m[EKeyMapFunction::交互] = EKeyMapKB::W;
        m[EKeyMapFunction::加速] = EKeyMapKB::shift;
        return m;
    }();
    return map;
}

const SystemSave::KeyMap<EKeyMapTouch>& SystemSave::defaultKeyMapTouchDic() {
    static const KeyMap<EKeyMapTouch> map = [] {
        KeyMap<EKeyMapTouch> m;
        m[EKeyMapFunction::交互] = EKeyMapTouch::A;
        m[EKeyMapFunction::加速] = EKeyMapTouch::B;
        return m;
    }();
    return map;
}

// While this list is empty, MayShare is false for every function, so Rebind gives the old button
// to each function it displaces.
const std::vector<EKeyMapFunction>& SystemSave::allowSameKeyFunctionList() {
    static const std::vector<EKeyMapFunction> functions;
    return functions;
}

// Replaces all three maps together, so the player's own bindings on every device are lost.
void SystemSave::SetDefaultKeyMap() {
    CopyInto(keyMapHandlerDic, defaultKeyMapHandlerDic());
    CopyInto(keyMapKBDic, defaultKeyMapKBDic());
    CopyInto(keyMapTouchDic, defaultKeyMapTouchDic());
}

// Both repairs are unconditional: calling this on a record with good key maps still puts them back
// to the defaults and turns vSync off.
void SystemSave::AdditionalInfo() {
    // A collection stored as null reads back empty, so only the flag and the key maps need repair.
    vSync = false;
    SetDefaultKeyMap();
}

// Mobile mode wins over an active gamepad, and the keyboard is what remains when neither applies.
std::string SystemSave::GetKeyMapIconNameOfFunction(EKeyMapFunction function, bool mobileMode,
                                                    bool handlerActive) const {
    if (mobileMode) return BindingName(keyMapTouchDic, function);
    if (handlerActive) return BindingName(keyMapHandlerDic, function);
    return BindingName(keyMapKBDic, function);
}

// Only the gamepad uses the sharing rule. SaveService::SetKeyMapInput has to follow, as it hands
// the maps to the input service after a rebinding.
void SystemSave::SetKeyMapHandler(EKeyMapFunction function, EKeyMapHandler button) {
    keyMapHandlerDic = Rebind(keyMapHandlerDic, function, button, true);
}

// Without the sharing rule a key already in use is always swapped: from the defaults, giving 交互
// shift puts 加速 on W.
void SystemSave::SetKeyMapKB(EKeyMapFunction function, EKeyMapKB key) {
    keyMapKBDic = Rebind(keyMapKBDic, function, key, false);
}

std::vector<EKeyMapFunction> SystemSave::GetKeyMapFunctionListOfHandler(EKeyMapHandler button) const {
    return FunctionsOn(keyMapHandlerDic, button);
}

std::vector<EKeyMapFunction> SystemSave::GetKeyMapFuntionListOfKB(EKeyMapKB key) const {
    return FunctionsOn(keyMapKBDic, key);
}

// Guide 0 counts as no guide and is never reported as opened.
bool SystemSave::CheckGuideOpened(int32_t guide) const {
    return guide != 0 && std::find(guideOpenList.begin(), guideOpenList.end(), guide) != guideOpenList.end();
}

// Keeps each guide once, in the order of opening. The test for 0 is needed here as well, because
// CheckGuideOpened(0) is false and 0 would be added on every call.
void SystemSave::AddGuideOpened(int32_t guide) {
    if (guide != 0 && !CheckGuideOpened(guide)) guideOpenList.push_back(guide);
}

// True only while achievement 36 is still to be granted: all the others are held and it is not.
// Once it is held the answer is false, so it is not offered again.
bool SystemSave::OpenAllAchievement() const {
    constexpr int32_t kAllAchievements = 36;
    if (achievement.Contains(kAllAchievements)) return false;
    const auto* rows = Kestrel::ConfigDataManager::GetDataArrByName<AchievementTable>();
    // Without the table nothing can be checked, and the answer is no.
    if (!rows) return false;
    return std::all_of(rows->begin(), rows->end(), [&](const auto& row) {
        if (!row) return true;
        // Row 36 has to be passed over, since it is known not to be held at this point and would
        // make the result false every time. Null rows and id 0 do not count either.
        const auto id = static_cast<int32_t>(row->id);
        return id == 0 || id == kAllAchievements || achievement.Contains(id);
    });
}

// Picks one of two sets by key; any other key is ignored.
void SystemSave::AddPS5Activity(std::string_view key, const std::string& name) {
    std::optional<Engine::HashSet<std::string>>* set = key == "activityStart" ? &ps5ActivityStart
                                                       : key == "activityEnd" ? &ps5ActivityEnd
                                                                              : nullptr;
    if (!set) return;
    // The set does not exist until its first name arrives. It is created only when absent, because
    // emplace on an existing set would throw away the names collected so far.
    if (!*set) set->emplace();
    (*set)->Add(name);
}

// Clears story progress for a new start. Settings, key maps, achievements and the collected
// topics, records, pictures and cards stay. The furthest day is assigned directly, because
// SaveService::NewestDay can only raise it.
void SystemSave::Reset() {
    NewestDay = 0;
    NewestPlot = 0;
    currentDay = EDay::None;
    OpenUIPlotTree = false;
    RedDot = {};
    guideOpenList = {};
    plotOpenSet = {};
    dialogReadedSet = {};
    roleOpenSet = {};
    noteBookSet = {};
    noteBookReaded = {};
    radioSet = {};
    // A story counter added to the record has to be listed here too, or it keeps its value through
    // a reset.
    for (int32_t* counter : {&cakeCount, &sausageCount, &toiletCount, &hitRugue, &lendMoney, &phone, &balloon,
                             &birthdayCake, &outCome, &catInteractive, &teodraHaoGanDu})
        *counter = 0;
}

// The unsigned comparison rejects negative values as well: -1 turns into 4294967295, far above the
// last type. A rejected type leaves cakeCount as it was.
void SystemSave::CakeType(ECakeType type) {
    if (static_cast<uint32_t>(type) <= static_cast<uint32_t>(ECakeType::抹茶红豆卷))
        cakeCount = static_cast<int32_t>(type);
}

// A count below zero or above 共3次 reads as 没有, so callers get a known enumerator; toiletCount
// itself is not corrected.
EToiletTime SystemSave::ToiletTime() const {
    return toiletCount >= 0 && toiletCount <= static_cast<int32_t>(EToiletTime::共3次)
               ? static_cast<EToiletTime>(toiletCount)
               : EToiletTime::没有;
}

// Each string is separate from its member, so a member can be renamed in the code while its
// registered name stays. A new member is unknown to the class info until it gets a line here.
const Engine::ClassInfo& SystemSave::StaticClass() {
    static const auto info = Engine::RecordClass<SystemSave>("Zeph.SystemSave", std::string(kGameLibrary))
                                 .Field<&SystemSave::vSync>("vSync")
                                 .Field<&SystemSave::fullScreen>("fullScreen")
                                 .Field<&SystemSave::windowMode>("windowMode")
                                 .Field<&SystemSave::windowSize>("windowSize")
                                 .Field<&SystemSave::language>("language")
                                 .Field<&SystemSave::volumeBgm>("volumeBgm")
                                 .Field<&SystemSave::volumeDialog>("volumeDialog")
                                 .Field<&SystemSave::volumeEffect>("volumeEffect")
                                 .Field<&SystemSave::autoDialog>("autoDialog")
                                 .Field<&SystemSave::skipDialog>("skipDialog")
                                 .Field<&SystemSave::time>("time")
                                 .Field<&SystemSave::RedDot>("RedDot")
                                 .Field<&SystemSave::achievement>("achievement")
                                 .Field<&SystemSave::confirmStyle>("confirmStyle")
                                 .Field<&SystemSave::keyMapHandlerDic>("keyMapHandlerDic")
                                 .Field<&SystemSave::keyMapKBDic>("keyMapKBDic")
                                 .Field<&SystemSave::keyMapTouchDic>("keyMapTouchDic")
                                 .Field<&SystemSave::guideOpenList>("guideOpenList")
                                 .Field<&SystemSave::ps5ActivityStart>("ps5ActivityStart")
                                 .Field<&SystemSave::ps5ActivityEnd>("ps5ActivityEnd")
                                 .Field<&SystemSave::packageName>("packageName")
                                 .Field<&SystemSave::gameVersion>("gameVersion")
                                 .Field<&SystemSave::currentDay>("currentDay")
                                 .Field<&SystemSave::NewestDay>("NewestDay")
                                 .Field<&SystemSave::NewestPlot>("NewestPlot")
                                 .Field<&SystemSave::OpenUIGirlBook>("OpenUIGirlBook")
                                 .Field<&SystemSave::OpenUIPlotTree>("OpenUIPlotTree")
                                 .Field<&SystemSave::OpenUIRole>("OpenUIRole")
                                 .Field<&SystemSave::OpenUIIllustration>("OpenUIIllustration")
                                 .Field<&SystemSave::OpenUICard>("OpenUICard")
                                 .Field<&SystemSave::TopicIdList>("TopicIdList")
                                 .Field<&SystemSave::RecordCodeDic>("RecordCodeDic")
                                 .Field<&SystemSave::IllustrationSet>("IllustrationSet")
                                 .Field<&SystemSave::cardIdSet>("cardIdSet")
                                 .Field<&SystemSave::plotOpenSet>("plotOpenSet")
                                 .Field<&SystemSave::dialogReadedSet>("dialogReadedSet")
                                 .Field<&SystemSave::roleOpenSet>("roleOpenSet")
                                 .Field<&SystemSave::cakeCount>("cakeCount")
                                 .Field<&SystemSave::sausageCount>("sausageCount")
                                 .Field<&SystemSave::toiletCount>("toiletCount")
                                 .Field<&SystemSave::hitRugue>("hitRugue")
                                 .Field<&SystemSave::lendMoney>("lendMoney")
                                 .Field<&SystemSave::phone>("phone")
                                 .Field<&SystemSave::noteBookSet>("noteBookSet")
                                 .Field<&SystemSave::noteBookReaded>("noteBookReaded")
                                 .Field<&SystemSave::radioSet>("radioSet")
                                 .Field<&SystemSave::npcDialogTaskSet>("npcDialogTaskSet")
                                 .Field<&SystemSave::balloon>("balloon")
                                 .Field<&SystemSave::birthdayCake>("birthdayCake")
                                 .Field<&SystemSave::outCome>("outCome")
                                 .Field<&SystemSave::catInteractive>("catInteractive")
                                 .Field<&SystemSave::teodraHaoGanDu>("teodraHaoGanDu")
                                 .Build();
    return *info;
}

const Engine::ClassRegistry& SystemSave::FileClasses() {
    static const Engine::ClassRegistry registry = [] {
        Engine::ClassRegistry r;
        r.Add<SystemSave>();
        // This list is kept by hand and nothing derives it from the fields above. The empty values
        // only choose the ReflectEnum overload.
        for (const Engine::ClassInfo* e :
             {&ReflectEnum(EWindowMode{}), &ReflectEnum(EWindowSize{}), &ReflectEnum(ELanguageName{}),
              &ReflectEnum(EConfirmStyle{}), &ReflectEnum(EKeyMapFunction{}), &ReflectEnum(EKeyMapHandler{}),
              &ReflectEnum(EKeyMapKB{}), &ReflectEnum(EKeyMapTouch{}), &ReflectEnum(EVersion{}),
              &ReflectEnum(EDay{}), &ReflectEnum(ENoteBookDay{}), &ReflectEnum(ERadioDay{})})
            r.Add(*e);
        return r;
    }();
    return registry;
}

}  // namespace Zeph
