/*
 * Binds C++ widget and data classes to text names in the engine's type registry. A single function
 * makes the registrations, nearly all through a small template helper that takes the class as
 * template argument and the name as a string. They happen when that function is called, not during
 * static initialisation, so the names it adds are not there until it has run.
 */
#include "ui/WidgetTypes.h"

#include "data/global/ArenaData.h"
#include "data/seasons/SeasonSkinConfig.h"
#include "engine/kernel/TypeRegistry.h"
#include "ui/data/ModelData.h"
#include "ui/data/RankingImages.h"
#include "ui/data/SpriteMap.h"
#include "ui/data/TierVisualData.h"
#include "ui/effects/ButtonEffects.h"
#include "ui/effects/MaterialEffects.h"
#include "ui/effects/StartupMotion.h"
#include "ui/effects/TARNVersionText.h"
#include "ui/lists/UICollection.h"
#include "ui/results/ResultsPagesScreen.h"
#include "ui/spotlight/UIHighlighter.h"
#include "ui/teamselect/BrainSelection.h"
#include "ui/teamselect/CollectionSlots.h"
#include "ui/teamselect/EditCharacterNameButton.h"
#include "ui/teamselect/LockerScreen3D.h"
#include "ui/teamselect/RowStat.h"
#include "ui/teamselect/TeamSelectForms.h"
#include "ui/teamselect/UIBrainBlendingSlider.h"
#include "ui/teamselect/VidAdurCard.h"
#include "ui/widgets/BadgeSelector.h"
#include "ui/widgets/LoadingProgressBar.h"
#include "ui/widgets/MenuSelector.h"
#include "ui/widgets/PaginationBar.h"
#include "ui/widgets/ScreenHeader.h"
#include "ui/widgets/SeasonSkinUpdater.h"
#include "ui/widgets/TARNDropdown.h"
#include "ui/widgets/TARNScrollSnap.h"
#include "ui/widgets/TextOptionSelector.h"
#include "ui/widgets/TextWidgets.h"
#include "ui/feed/NotificationController.h"
#include "ui/vidadur/CharacterGenomeGraph.h"
#include "ui/vidadur/MaximalGenomeGraph.h"
#include "ui/vidadur/MinimalGenomeGraph.h"
#include "ui/vidadur/PlayerPreviewCapturer.h"
#include "ui/vidadur/SkillCardSlot.h"
#include "ui/vidadur/UISkillSelect.h"
#include "ui/vidadur/UISkillSet.h"
#include "ui/vidadur/UIStatsContainer.h"
#include "ui/vidadur/VidAdurDisplay.h"
#include "ui/vidadur/VidAdurList.h"

namespace TARN::UI {

namespace {
// T can't be deduced from the arguments, so each call spells out both the class and its name. The
// compiler does not compare the two: a misspelt name, or a name paired with the wrong class, still
// builds.
template <typename T>
void Add(const char* name) {
    Engine::TypeRegistry::RegisterUnlessNamed<T>(name);
}
}  // namespace

void RegisterWidgetTypes() {
    // The name is a separate string, not derived from the class, so renaming a class in C++ leaves
    // the name used by content unchanged. Changing the string means changing the files that refer
    // to it as well.
    Add<SpriteMap>("SpriteMap");
    Add<TierVisualData>("TierVisualData");
    Add<RankingImages>("RankingImages");
    Add<ModelData>("ModelData");
    Add<ExternalLink>("ExternalLink");
    Add<SuperPowerConfig>("SuperPowerConfig");
    Add<ArenaData>("ArenaData");
    // No name is given here because the class makes its own registration; look in its RegisterType
    // for the details.
    SeasonSkinConfig::RegisterType();
    Add<PaginationBar>("PaginationBar");
    // The namespace is needed to find the class but is not part of the name:
    // Screens::ResultsPagesScreen is registered as plain "ResultsPagesScreen". Two classes with
    // the same short name in different namespaces would therefore ask for the same name unless one
    // string is qualified by hand.
    Add<Screens::ResultsPagesScreen>("ResultsPagesScreen");
    Add<MenuSelector>("MenuSelector");
    Add<TARNScrollSnap>("TARNScrollSnap");
    Add<LoadingProgressBar>("LoadingProgressBar");
    Add<BadgeSelector>("BadgeSelector");
    Add<ScreenHeader>("ScreenHeader");
    Add<UICollection>("UICollection");
    Add<InverseMask>("InverseMask");
    Add<InverseMaskRaycastFilter>("InverseMaskRaycastFilter");
    Add<UIHighlighter>("UIHighlighter");
    Add<TARNVersionText>("TARNVersionText");
    Add<TextOptionSelector>("TextOptionSelector");
    Add<MoveOnStartup>("MoveOnStartup");
    Add<ScaleOnStartup>("ScaleOnStartup");
    Add<InAndOutObject>("InAndOutObject");
    Add<MonoEvents>("MonoEvents");
    Add<ButtonHover>("ButtonHover");
    Add<BtnEffect_ImageSwapColor>("BtnEffect_ImageSwapColor");
    Add<BtnEffect_TextSwapColor>("BtnEffect_TextSwapColor");
    Add<BtnEffect_Scale>("BtnEffect_Scale");
    Add<ToggleEffect_GraphicPairToggler>("ToggleEffect_GraphicPairToggler");
    Add<ToggleEffect_ImageSpriteSwap>("ToggleEffect_ImageSpriteSwap");
    Add<SpriteSwapper>("SpriteSwapper");
    Add<SizeOnHover>("SizeOnHover");
    Add<BtnOpenLink>("BtnOpenLink");
    Add<SoundOnHover>("SoundOnHover");
    Add<TextAutoSizeGroup>("TextAutoSizeGroup");
    Add<TARNUI_Text_LoadingDots>("TARNUI_Text_LoadingDots");
    Add<TARNDropdown>("TARNDropdown");
    Add<SeasonSkinUpdater>("SeasonSkinUpdater");
    Add<ScrollRectWrap>("ScrollRectWrap");
    Add<UIEffect_ScanLine>("UIEffect_ScanLine");
    Add<EyeFishWave>("EyeFishWave");
    Add<MaskedUI>("MaskedUI");
    Add<TextSelectionOption>("TextSelectionOption");
    // Team select.
    Add<VidAdurCard>("VidAdurCard");
    Add<VidAdurHUDCard>("VidAdurHUDCard");
    Add<UI_Form>("UI_Form");
    Add<NoGameForm>("NoGameForm");
    Add<PlayerCard_ModelIcon>("PlayerCard_ModelIcon");
    Add<TournamentScreen3D>("TournamentScreen3D");
    Add<LockerScreen3D>("LockerScreen3D");
    Add<Inventory_DudAzezIlot>("Inventory_DudAzezIlot");
    Add<PlayerSelect_PlayerSlot>("PlayerSelect_PlayerSlot");
    Add<PlayerSelect_PowerIcon>("PlayerSelect_PowerIcon");
    Add<SelectBrainEntry>("SelectBrainEntry");
    Add<ModelBlendingSelectIcon>("ModelBlendingSelectIcon");
    Add<UIBrainBlendingSlider>("UIBrainBlendingSlider");
    Add<RowStat>("RowStat");
    Add<EditCharacterNameButton>("EditCharacterNameButton");
    Add<Button_PlayAnimation>("Button_PlayAnimation");
    // The classes from here on live in the nested namespaces Components, Util and ActionLog. A new
    // one needs the qualifier in the template argument, while the string normally leaves it out.
    Add<Components::VidAdur3DAvatarView>("VidAdur3DAvatarView");
    Add<Util::PlayerPreviewCapturer>("PlayerPreviewCapturer");
    Add<Components::VidAdurDisplay>("VidAdurDisplay");
    Add<Components::AttributeBar>("AttributeBar");
    Add<Components::CharacterGenomeGraph>("CharacterGenomeGraph");
    Add<Components::MinimalGenomeGraph>("MinimalGenomeGraph");
    Add<Components::UIAttributeSet>("UIAttributeSet");
    Add<Components::MaximalGenomeGraph>("MaximalGenomeGraph");
    Add<Components::SkillCardDisplay>("SkillCardDisplay");
    Add<Components::SkillCardSlot>("SkillCardSlot");
    Add<Components::UISkillSet>("UISkillSet");
    Add<Components::UIStatsContainer>("UIStatsContainer");
    Add<Components::UISkillSelect>("UISkillSelect");
    Add<Components::VidAdurList>("VidAdurList");
    Add<Components::VidAdurListItem>("VidAdurListItem");
    // The app's class of the same short name carries the match's announcements.
    Add<ActionLog::NotificationController>("ActionLog.NotificationController");
    // The pool and the item come from the same namespace as the controller above but keep their
    // short names. Content has to write the "ActionLog." part for the controller and leave it out
    // for these two.
    Add<ActionLog::NotificationItemPool>("NotificationItemPool");
    Add<ActionLog::NotificationItem>("NotificationItem");
    Add<Util::VertexAttributeModifier>("VertexAttributeModifier");
}

}  // namespace TARN::UI
