#pragma once
// The progress panel of the resource update before the game starts: the update's state, a bar with
// percent and size texts while downloading, and the app and resource versions. Notifications drive it
// (see UIUpdateResourceMediator). Its texts are fixed: the text tables are not loaded while it shows.

#include <string>

#include "data/bundles/UpdateRecords.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/UIBase.h"

namespace Zeph {

class UIUpdateResource final : public UIBase {
public:
    // Template fields: UIBase's, and slider, stateLbl, perLbl, mbLbl, tipLbl, psLbl, versonLbl, resVLbl.
    static const Engine::ClassInfo& StaticClass();

    void Init(const std::vector<std::any>& data) override;

    void UpdateState(EUpdateState state);
    // p: the fraction done, 0 to 1.
    void UpdateProgress(float p);
    // b: the total download size in bytes.
    void SetStrByte(float b);

    // The bar's fill, drawn from its left side; its scale along x is the fraction done. Its parent holds
    // the bar's decoration and shows or hides with it.
    Engine::Ref<Engine::UIWidget> slider;
    Engine::Ref<Engine::UILabel> stateLbl;
    Engine::Ref<Engine::UILabel> perLbl;
    Engine::Ref<Engine::UILabel> mbLbl;
    Engine::Ref<Engine::UILabel> tipLbl;
    // The speed; it keeps its template text.
    Engine::Ref<Engine::UILabel> psLbl;
    Engine::Ref<Engine::UILabel> versonLbl;
    Engine::Ref<Engine::UILabel> resVLbl;
    // The total size in the unit of `str` ("B", "K" or "M").
    int mb = 0;
    std::string str;

private:
    void ShowBar(bool shown);
    void SetBar(float value);
};

}  // namespace Zeph
