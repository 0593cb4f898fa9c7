/*
 * Describes the UI step to the reflection layer, one registered name per field. The record is a
 * flat union of what the different kinds of step need, and eUIOperation decides which fields
 * count. EventMgr::UIEvt reads that kind first: a picture step then passes the whole record on,
 * while an illustration step takes picture, Scale, the two offsets and isPlay, and a panel step
 * uses uiName and onOff.
 */
#include "story/movies/operations/UIOperation.h"

#include "data/DataEncoding.h"

namespace Zeph {

const Engine::ClassInfo& UIOperation::StaticClass() {
    // The static local is initialised once, even when several threads make the first call, and the
    // returned reference stays valid until static objects are destroyed. A member added to the
    // class needs its own Field line here to be part of the description.
    static const auto info = Engine::RecordClass<UIOperation>("Zeph.UIOperation", std::string(kGameLibrary))
                                 .Base<DefaultOperation>()
                                 .Field<&UIOperation::eUIOperation>("eUIOperation")
                                 .Field<&UIOperation::ImageIndex>("ImageIndex")
                                 .Field<&UIOperation::ImageName>("ImageName")
                                 .Field<&UIOperation::OffsetX>("OffsetX")
                                 .Field<&UIOperation::OffsetY>("OffsetY")
                                 .Field<&UIOperation::Scale>("Scale")
                                 .Field<&UIOperation::fullScreen>("fullScreen")
                                 .Field<&UIOperation::AutoClose>("AutoClose")
                                 .Field<&UIOperation::onOff>("onOff")
                                 .Field<&UIOperation::picShowType>("picShowType")
                                 .Field<&UIOperation::picShowTime>("picShowTime")
                                 .Field<&UIOperation::picCloseType>("picCloseType")
                                 .Field<&UIOperation::picCloseTime>("picCloseTime")
                                 .Field<&UIOperation::coverType>("coverType")
                                 .Field<&UIOperation::movable>("movable")
                                 .Field<&UIOperation::moveTarget>("moveTarget")
                                 .Field<&UIOperation::moveTime>("moveTime")
                                 .Field<&UIOperation::uiName>("uiName")
                                 .Field<&UIOperation::motion>("motion")
                                 .Field<&UIOperation::gameGuide>("gameGuide")
                                 .Field<&UIOperation::picture>("picture")
                                 .Field<&UIOperation::isPlay>("isPlay")
                                 .Field<&UIOperation::showNote>("showNote")
                                 .Build();
    return *info;
}

}  // namespace Zeph
