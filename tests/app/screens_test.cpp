/*
 * Checks the screens inside a booted game: that the registered templates can be built, drawn and
 * destroyed without a logged error, and that buttons lead from one view to the view expected next.
 * The navigation tests open a view or scene directly, tap by object path and read the name of the
 * view shown.
 */
#include "engine/render/frame.h"
#include "frame/startup/loading_manager.h"
#include "frame/views/reference_scene.h"
#include "support/running_game_test.h"
#include "support/touch.h"

namespace emberlore {
namespace {

using engine::GameObject;
using testing_support::Tap;

using ScreensTest = testing_support::RunningGameTest;

// A picture, sound or text that is missing logs an error, and so does a component that fails as it wakes.
TEST_F(ScreensTest, EveryTemplateCanBeBuiltAndDrawnWithNothingMissing) {
    Boot();
    for (size_t view = 1; view < kSceneNames.size(); ++view)
        EXPECT_TRUE(engine().templates().Exists(ViewTemplatePath(static_cast<ViewIndex>(view))))
            << kSceneNames[view];

    for (const std::string& path : engine().templates().Paths()) {
        SCOPED_TRACE(path);
        const bool isView = path.starts_with("Scenes/");
        const auto parent = isView ? menu().scenes : ReferenceScene::Instance()->levelCanvas;
        const engine::WeakRef<GameObject> object = engine().templates().Instantiate(path, parent.get());
        ASSERT_TRUE(object);
        EXPECT_TRUE(object->childCount() > 0 || !object->components().empty());
        // Components wake and run a step before the draw list is built, so faults from both stages
        // reach the log.
        Step();
        engine::DrawList frame;
        engine::BuildFrame(frame);
        GameObject::Destroy(object.get());
        // Destruction gets a step of its own, so errors from tearing down count against this path
        // too.
        Step();
        EXPECT_EQ(LoggedErrors(), "");
        // Otherwise one template's errors would be reported again for each later one.
        logs_.Clear();
    }
}

TEST_F(ScreensTest, TheMerchantLeadsToTheMapAndTheSkinShopBackToTheMerchant) {
    Boot();
    // The merchant keeps the side menu and is left through it.
    OpenView(ViewIndex::merchant);
    Tap("SideMenu/LevelButton");
    EXPECT_EQ(ShownView(), "Level");

    OpenView(ViewIndex::skinShop);
    Tap("SkinShop/Sheet/Close");
    EXPECT_EQ(ShownView(), "Merchant");
    EXPECT_EQ(LoggedErrors(), "");
}

TEST_F(ScreensTest, TheCreditsLeadBackToTheMap) {
    Boot();
    menu().GetComponent<LoadingManager>()->LoadScene(SceneIndex::credits, false);
    FinishLoading();
    Tap("Credits/Sheet/Back");
    FinishLoading();
    EXPECT_EQ(ShownView(), "Level");
    EXPECT_EQ(LoggedErrors(), "");
}

}  // namespace
}  // namespace emberlore
