/*
 * Drives the terminal front end against a small scene built in memory, and checks both what lands
 * in the character grid and what key presses change in the game. The shared fixture owns the
 * engine, the front end and an 80 by 24 grid; a test sends keys through handle, draws with
 * screenText, then searches the text or reads single cells. Several tests draw a WorldView
 * straight into that grid instead. Where time matters, beforeFrame runs ahead of the engine's
 * frame, because it hands the held keys to the vehicle. Steering, heading glyphs and the grid
 * itself are also tested without a scene.
 */
#include "app/terminal/TerminalFrontEnd.h"

#include "farming/Horn.h"
#include "farming/MudArea.h"
#include "levels/SimpleHUD.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Render.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/menu/LockCover.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <unistd.h>

namespace fw::terminal {
namespace {

using test::kFrame;

// A farm corner as the designer would wire it: a followed tractor facing north
// at the origin, a mud field east of it, a marker north of it, and a pause panel.
class TerminalFixture : public ::testing::Test {
protected:
    // The scene is registered as a builder and then loaded, so build runs through the engine and
    // the pointers it fills are set only after loading. The two frames bring the scene up before a
    // test reads it. A derived fixture has to call this first.
    void SetUp() override {
        engine.scenes().registerScene(0, "Farm", [this](platform::Scene& scene) { build(scene); });
        engine.scenes().loadScene(0);
        engine.frame(kFrame);
        engine.frame(kFrame);
    }

    // The sizes and positions here are what the tests' cell numbers are worked out from. At 1 m a
    // column and 2 m a row, the 10 m mud field at x = 20 spans columns 55 to 64 of the map, and
    // the marker at z = 12 sits 6 rows above the centre. Moving anything means recomputing those
    // expectations.
    void build(platform::Scene& scene) {
        tractor = &scene.createObject("Tractor");
        tractor->setTag("Tractor");
        tractor->addComponent<platform::Renderer>().mesh = "tractor";
        tractor->addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{2, 2, 3}, false);
        tractor->addComponent<platform::Rigidbody>();
        vehicle = &tractor->addComponent<platform::VehicleController>();

        platform::SceneObject& camera = scene.createObject("Camera");
        camera.setTag("MainCamera");
        camera.addComponent<platform::Camera>();
        // The camera's target decides which vehicle is the followed one: the map centres on it and
        // the driving keys go to it. A test changes vehicles by changing this target.
        camera.addComponent<platform::VehicleCamera>().target = tractor;

        platform::SceneObject& mud = scene.createObject("MudField");
        mud.setPosition({20, 0, 0});
        mud.addComponent<platform::Renderer>().mesh = "mud";
        mud.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{10, 0.1f, 10}, true);
        mudArea = &mud.addComponent<MudArea>();

        platform::SceneObject& marker = scene.createObject("Marker");
        marker.setPosition({0, 0, 12});
        marker.setTag("Pick");
        marker.addComponent<platform::Renderer>().mesh = "marker";
        marker.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{1, 1, 1}, true);

        platform::SceneObject& panel = scene.createObject("PausePanel");
        scene.createObject("Title", &panel).addComponent<platform::Text>("Paused");
        platform::SceneObject& resume = scene.createObject("ResumeButton", &panel);
        resumeButton = &resume.addComponent<platform::Button>();
        resumeButton->onClick.addListener([this] { ++resumed; });
        scene.createObject("Label", &resume).addComponent<platform::Text>("Resume");
        // Level 2 is locked through the button itself, which is not interactable. Night, below, is
        // locked the other way: its button stays interactable and a separate LockCover object
        // names it as covered. The panel has to show both as locked.
        platform::SceneObject& locked = scene.createObject("Level2Button", &panel);
        locked.addComponent<platform::Button>().interactable = false;
        scene.createObject("Label", &locked).addComponent<platform::Text>("Level 2");
        scene.createObject("Lock", &locked);
        platform::SceneObject& night = scene.createObject("NightButton", &panel);
        platform::Button& nightButton = night.addComponent<platform::Button>();
        scene.createObject("Label", &night).addComponent<platform::Text>("Night");
        platform::SceneObject& cover = scene.createObject("NightLock", &panel);
        scene.createObject("LockImage", &cover).addComponent<platform::Image>();
        cover.addComponent<LockCover>().covered = &nightButton;
        // Home comes after the two locked buttons on purpose for the numbering: it gets key 2, not
        // 4, since locked buttons take no key. It is also the last choice in the Tab order.
        platform::SceneObject& home = scene.createObject("HomeButton", &panel);
        home.addComponent<platform::Button>().onClick.addListener([this] { ++wentHome; });
        scene.createObject("Label", &home).addComponent<platform::Text>("Home");

        platform::SceneObject& progress = scene.createObject("Progress");
        slider = &progress.addComponent<platform::Slider>();
    }

    // Each call draws afresh, so it also brings grid up to date for tests that read grid.row or
    // grid.at afterwards. Rows are joined with line breaks, so a search finds a text only if it
    // stands whole on one row.
    std::string screenText() {
        frontEnd.draw(grid);
        std::string all;
        for (int y = 0; y < grid.height(); ++y) {
            all += grid.row(y) + "\n";
        }
        return all;
    }
    Key digit(int d) { return Key{Key::Kind::Digit, d}; }
    Key letter(char c) { return Key{Key::Kind::Char, 0, c}; }

    // Declaration order matters from here on: engine refers into world, and frontEnd is built from
    // engine. Members are destroyed in reverse, so the front end goes before the engine it refers
    // to.
    test::TestEngine world{test::Physics::With};
    platform::Engine& engine = world.engine;
    // The null is the ad network: this front end runs without one. The banner fixture adds a
    // second front end that has it.
    TerminalFrontEnd frontEnd{engine, nullptr};
    CellGrid grid{80, 24};
    platform::SceneObject* tractor = nullptr;
    platform::VehicleController* vehicle = nullptr;
    MudArea* mudArea = nullptr;
    platform::Button* resumeButton = nullptr;
    platform::Slider* slider = nullptr;
    int resumed = 0;
    int wentHome = 0;
};

TEST_F(TerminalFixture, WorldIsDrawnTopDownAroundTheFollowedTractor) {
    Rect area{0, 1, 80, 20};
    WorldView view;
    // The area starts at row 1 and is 20 rows high, so it covers rows 1 to 20 and its centre falls
    // at the top of row 11. The tractor's 3 m length reaches 1.5 m each way, which puts the nose
    // in row 10 and the rear in row 11.
    view.draw(engine, grid, area, view::Weather{}, 0.0);
    // The view centre is the tractor: column 40, row 1 + 10. North (+Z) is up.
    EXPECT_EQ(grid.at(40, 10).glyph, '^') << "the nose shows the heading";
    EXPECT_EQ(grid.at(39, 11).glyph, 'T');
    // The marker 12 m north is 6 rows up; the mud field 15..25 m east.
    EXPECT_EQ(grid.at(40, 11 - 6).glyph, '*');
    EXPECT_EQ(grid.at(60, 11).glyph, '~');
    // Column 54 covers x from 14 to 15 m, the last metre before the field's edge at 15 m.
    EXPECT_EQ(grid.at(54, 11).glyph, ' ') << "open ground without a renderer";

    // A map cell (1 m by 2 m here) shows worked once most of the ground under
    // it is: one grid cell of 10 cm does not make it look worked.
    mudArea->MarkCovered({20.2f, 0, -0.5f});
    view.draw(engine, grid, area, view::Weather{}, 0.0);
    EXPECT_EQ(grid.at(60, 11).glyph, '~') << "a speck is not a worked cell";
    // Column 60 covers x from 20 to 21 and row 11 covers z from -2 to 0, so these loops mark the
    // whole cell at 10 cm steps. Starting at .05 aims at the middle of each small square, away
    // from its edges, where rounding could pick the neighbour.
    for (float x = 20.05f; x < 21; x += 0.1f) {
        for (float z = -1.95f; z < 0; z += 0.1f) {
            mudArea->MarkCovered({x, 0, z});
        }
    }
    view.draw(engine, grid, area, view::Weather{}, 0.0);
    EXPECT_EQ(grid.at(60, 11).glyph, '=') << "a worked cell of the mud field";
    // Only one map cell was worked, so a cell two columns along must still show bare mud. This
    // catches a drawing that marks the whole field as worked.
    EXPECT_EQ(grid.at(62, 11).glyph, '~');
    // The map scrolls by whole cells: the worked ground keeps its place on the
    // ground as the tractor moves a little, and moves one column when it moves a metre.
    const platform::Vec3 parked = tractor->position();
    // The move is less than one cell in both directions (0.3 of a 1 m column, 0.2 of a 2 m row),
    // so the picture must not shift. The next move is exactly one column east, and the worked cell
    // goes from column 60 to 59.
    tractor->setPosition(parked + platform::Vec3{0.3f, 0, 0.4f});
    view.draw(engine, grid, area, view::Weather{}, 0.0);
    EXPECT_EQ(grid.at(60, 11).glyph, '=');
    tractor->setPosition(parked + platform::Vec3{1, 0, 0});
    view.draw(engine, grid, area, view::Weather{}, 0.0);
    EXPECT_EQ(grid.at(59, 11).glyph, '=');
    EXPECT_NE(grid.at(60, 11).glyph, '=');
    tractor->setPosition(parked);

    // A marker beyond the edge is pointed at from the edge, with its distance.
    engine.scenes().activeScene().find("Marker")->setPosition({0, 0, 100});
    // At 2 m a row, 100 m north would be 50 rows above the centre, far outside the 20 rows of the
    // area. The glyph is therefore held at the top row, in the tractor's own column, with the
    // distance starting two columns to its right.
    view.draw(engine, grid, area, view::Weather{}, 0.0);
    EXPECT_EQ(grid.at(40, 1).glyph, '*');
    EXPECT_EQ(grid.row(1).substr(42, 4), "100m");
    EXPECT_NE(screenText().find("* 100m at 0 N"), std::string::npos) << "the status line's bearing";
}

// The zone carries the marker's tag and centre but has no renderer, and its 6 m box surrounds the
// marker's 1 m one. Both answer to "Pick", so the map has to keep showing the marker's glyph with
// the larger box around it.
TEST_F(TerminalFixture, AMarkerInsideItsTaskZoneShowsAtEveryZoom) {
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& zone = scene.createObject("PickZone");
    zone.setPosition({0, 0, 12});
    zone.setTag("Pick");
    zone.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{6, 1, 6}, true);
    Rect area{0, 1, 80, 20};
    WorldView view;
    for (int zoomOut = 0; zoomOut < 2; ++zoomOut) {
        view.draw(engine, grid, area, view::Weather{}, 0.0);
        int column = 40;
        // The row follows the view's own scale, so the check holds whatever step zoomOut takes. At
        // 1 m a column a row is 2 m, and 12 / 2 gives row 11 - 6 = 5.
        int row = 11 - static_cast<int>(std::floor(12.0f / (view.metresPerColumn * 2.0f)));
        EXPECT_EQ(grid.at(column, row).glyph, '*') << view.metresPerColumn << " m a column";
        view.zoomOut();
    }
}

TEST_F(TerminalFixture, GrownPlantsLookDifferentFromSprouts) {
    platform::Scene& scene = engine.scenes().activeScene();
    // Height is the only thing that differs between the two plants: mesh, width and distance south
    // are the same. At z = -6 both fall 3 rows below the centre, in row 14, and x gives columns 40
    // - 10 = 30 and 40 - 14 = 26.
    auto plant = [&](const char* name, float x, float height) {
        platform::SceneObject& o = scene.createObject(name);
        o.setPosition({x, 0, -6});
        o.setLocalScale({0.5f, height, 0.5f});
        o.addComponent<platform::Renderer>().mesh = "plant";
    };
    plant("Sprout", -10, 0.5f);
    plant("Sprayed", -14, 2.0f);
    Rect area{0, 1, 80, 20};
    WorldView view;
    view.draw(engine, grid, area, view::Weather{}, 0.0);
    EXPECT_EQ(grid.at(30, 14).glyph, '"');
    EXPECT_EQ(grid.at(26, 14).glyph, '&');

    frontEnd.handle(letter('?'));
    EXPECT_NE(screenText().find("& grown plant"), std::string::npos) << "the help explains the glyph";
}

// A wheat field of seed spots west of the tractor, each with its ear, at
// uneven spacing so ears straddle cell edges: every cell any standing ear
// reaches shows wheat at every zoom, whatever the width of the view, and an
// ear cut (or grown again) shows so in the very next drawing.
TEST_F(TerminalFixture, TheWheatShowsWhereverAStandingEarReaches) {
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& field = scene.createObject("WheatField");
    std::vector<platform::SceneObject*> ears;
    for (int i = 0; i < 12; ++i) {
        for (int k = 0; k < 10; ++k) {
            platform::SceneObject& spot = scene.createObject("Spot", &field);
            spot.setTag("SunFlowerSeed");
            // The steps of 1.07 m and 1.31 m are not multiples of any cell size tried below, so
            // the ears drift across the cell edges instead of all sitting alike. The field reaches
            // from x = -33 to about -21, so at 0.25 and 0.5 m a column it lies wholly off the left
            // side and no wheat may show at all.
            spot.setPosition({-33.0f + 1.07f * static_cast<float>(i), 0, -6.0f + 1.31f * static_cast<float>(k)});
            spot.addComponent<platform::BoxCollider>(platform::Vec3{}, platform::Vec3{1, 1, 1}, true);
            platform::SceneObject& ear = scene.createObject("Plant", &spot);
            ear.setLocalScale({0.4f, 1.0f, 0.4f});
            ear.addComponent<platform::Renderer>().mesh = "wheat";
            ears.push_back(&ear);
        }
    }
    // The cells each standing ear covers, as drawing it alone over the view would.
    auto expected = [&](const Rect& area, float perColumn) {
        // A second, plain calculation of the answer, kept apart from WorldView so that the two can
        // disagree. Sets drop the duplicates where two ears share a cell. An ear switched off,
        // itself or through a parent, adds nothing.
        std::set<std::pair<int, int>> cells;
        const float perRow = perColumn * 2.0f;
        for (const platform::SceneObject* ear : ears) {
            if (!ear->activeInHierarchy()) {
                continue;
            }
            const platform::Vec3 p = ear->position();
            auto column = [&](float x) {
                return area.x + static_cast<int>(std::floor(x / perColumn + area.width * 0.5f));
            };
            auto row = [&](float z) {
                return area.y + static_cast<int>(std::floor(-z / perRow + area.height * 0.5f));
            };
            // An ear is 0.4 m wide, hence 0.2 m each way. Rows count downwards while z grows
            // northwards, so the northern edge gives the first row. The first ear, at x = -33 and
            // z = -6, covers columns 6 to 7 and rows 13 to 14 at 1 m a column in the 80-wide area:
            // four cells. The max and min clip at the area's edges.
            for (int r = std::max(row(p.z + 0.2f), area.y); r <= std::min(row(p.z - 0.2f), area.y + area.height - 1);
                 ++r) {
                for (int c = std::max(column(p.x - 0.2f), area.x);
                     c <= std::min(column(p.x + 0.2f), area.x + area.width - 1); ++c) {
                    cells.insert({c, r});
                }
            }
        }
        return cells;
    };
    auto shown = [&](const Rect& area) {
        std::set<std::pair<int, int>> cells;
        for (int r = area.y; r < area.y + area.height; ++r) {
            for (int c = area.x; c < area.x + area.width; ++c) {
                if (grid.at(c, r).glyph == 'w') {
                    cells.insert({c, r});
                }
            }
        }
        return cells;
    };
    WorldView view;
    // Round 0 has all 120 ears standing, round 1 cuts every third one, and round 2 brings the
    // first back. One WorldView serves all the rounds, so anything it remembers between drawings
    // has to notice ears going and returning.
    for (int round = 0; round < 3; ++round) {
        if (round == 1) {
            for (size_t i = 0; i < ears.size(); i += 3) {
                ears[i]->setActive(false);
            }
        } else if (round == 2) {
            ears[0]->setActive(true);
        }
        for (float perColumn : {0.25f, 0.5f, 1.0f, 2.0f, 8.0f}) {
            view.metresPerColumn = perColumn;
            // The second area has an odd width and height and does not start at column 0. Its
            // centre therefore falls in the middle of a cell, 30.5 columns in, which shows up
            // rounding that only works for even sizes.
            for (const Rect& area : {Rect{0, 1, 80, 20}, Rect{3, 2, 61, 17}}) {
                // Blanking the grid first makes sure that a 'w' counted afterwards comes from this
                // drawing and not from the previous scale or area.
                grid.fill({0, 0, grid.width(), grid.height()}, Cell{' ', Ink::Ground});
                view.draw(engine, grid, area, view::Weather{}, 0.0);
                EXPECT_EQ(shown(area), expected(area, perColumn))
                    << "round " << round << ", " << perColumn << " m a column, " << area.width << " wide";
            }
        }
    }
}

// The program's ad network on a fresh data folder, with a banner at the top.
class TerminalBannerFixture : public TerminalFixture {
protected:
    // The banner was created from the network, and the network was given the folder, so they are
    // let go in that order. The folder is removed last, when nothing here still uses it.
    ~TerminalBannerFixture() override {
        banner.reset();
        network.reset();
        std::filesystem::remove_all(folder);
    }

    // Loading is not immediate: the network has to be updated through a stretch of its own clock
    // before the banner shows. The clock is passed in, so no real time goes by. The size is
    // asserted before the first banner is read, since indexing an empty list would be undefined.
    void showBanner() {
        banner = platform::ads::BannerView::create(*network, "ca-app-pub-3940256099942544/6300978111",
                                                   platform::ads::AdSize::banner(),
                                                   platform::ads::AdPosition::Top);
        banner->loadAd({});
        for (int64_t now = 0; now <= 2'000'000; now += 10'000) {
            network->update(now);
        }
        ASSERT_EQ(network->banners().size(), 1u);
        ASSERT_TRUE(network->banners()[0].visible);
    }

    // The process number keeps test programs running side by side out of each other's data. The
    // folder must be declared before network, and network before withAds, because each is used to
    // build the next.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("fw-terminal-banner-" + std::to_string(::getpid()));
    std::unique_ptr<platform::ads::AdsNetwork> network =
        std::make_unique<platform::ads::AdsNetwork>(folder, 7);
    std::shared_ptr<platform::ads::BannerView> banner;
    TerminalFrontEnd withAds{engine, network.get()};
};

TEST_F(TerminalBannerFixture, AMarkerPointedAtFromTheTopEdgeIsNotUnderTheBanner) {
    showBanner();
    // With the pause panel closed, nothing but the banner competes with the pointer for the top
    // rows. Without a banner the pointer sits in row 1; here the banner has row 1, so both the
    // glyph and its distance move to row 2.
    engine.scenes().activeScene().find("PausePanel")->setActive(false);
    engine.scenes().activeScene().find("Marker")->setPosition({0, 0, 100});
    withAds.draw(grid);
    EXPECT_NE(grid.row(1).find("advertisement: banner"), std::string::npos);
    EXPECT_EQ(grid.at(40, 2).glyph, '*') << "the pointer sits on the first row under the banner";
    EXPECT_NE(grid.row(2).find("100m"), std::string::npos);
}

TEST_F(TerminalFixture, WeatherChangesGlyphsNotOnlyColours) {
    Rect area{0, 1, 80, 20};
    WorldView view;
    view::Weather fog;
    fog.fog = true;
    fog.fogDensity = 0.3f; // sight of 10 m
    // Sight of 10 m falls between the two things checked: the marker at 12 m is beyond it, while
    // the tractor at the centre is well within it.
    view.draw(engine, grid, area, fog, 0.0);
    EXPECT_EQ(grid.at(40, 5).glyph, ' ') << "the marker 12 m away is lost in the fog";
    EXPECT_EQ(grid.at(39, 11).glyph, 'T');

    view::Weather rain;
    rain.rain = true;
    view.draw(engine, grid, area, rain, 0.0);
    int drops = 0;
    // Rows 1 to 20 are the map area. Each comparison adds 0 or 1, so this counts the '/' glyphs; a
    // loose lower bound is enough, since the exact places of the drops don't matter.
    for (int y = 1; y < 21; ++y) {
        for (char c : grid.row(y)) {
            drops += c == '/';
        }
    }
    EXPECT_GT(drops, 20);
    EXPECT_EQ(grid.at(39, 11).glyph, 'T') << "rain never hides the vehicle";
}

// Three weather words, a steering method and a bearing of three digits together make a long status
// line. The marker at x = -1, z = 100 lies about 0.6 degrees west of north, which must read as 359
// and not as a negative angle.
TEST_F(TerminalFixture, TheMarkersBearingFitsAtEightyColumnsInAnyWeather) {
    engine.system<platform::RenderSettings>().skybox.name = "NightSky";
    engine.system<platform::RenderSettings>().fog = true;
    platform::SceneObject& storm = engine.scenes().activeScene().createObject("ThunderStorm");
    storm.addComponent<platform::ParticleSystem>().play();
    engine.system<platform::MobileInput>().setMode(platform::MobileInputMode::TouchScreen);
    engine.scenes().activeScene().find("Marker")->setPosition({-1, 0, 100});
    // The first 80 characters are exactly row 0, so a match proves that the text is on the status
    // line and was not found elsewhere on the screen.
    std::string status = screenText().substr(0, 80);
    EXPECT_NE(status.find("Night Thunder Fog | steer buttons"), std::string::npos) << status;
    EXPECT_NE(status.find("* 100m at 359 N"), std::string::npos) << status;

    frontEnd.handle(letter('?'));
    std::string help = screenText();
    for (const char* key : {"q quit", "Ctrl-Z", "? or Esc closes this help"}) {
        EXPECT_NE(help.find(key), std::string::npos) << key << " in the help at 80 columns";
    }
}

TEST_F(TerminalFixture, OffTheFieldWithNoMarkerTheStatusLinePointsBackToIt) {
    engine.scenes().activeScene().find("Marker")->setActive(false);
    // The distance is to the middle of the field, 20 m east, not to its near edge at 15 m. The
    // tractor is then put at x = 22, z = 2, inside the field but off its middle, to show that
    // being anywhere on it is enough.
    EXPECT_NE(screenText().find("| field 20m at 90 E"), std::string::npos);
    tractor->setPosition({22, 0, 2});
    EXPECT_EQ(screenText().find("field "), std::string::npos) << "on the field it needs no pointer";
}

// The diagonal vectors are not of unit length, so the choice must depend on direction alone.
// Collecting the glyphs in seen also checks the table itself: two headings given the same glyph
// would fail even if the code agreed with them.
TEST(WorldViewHeading, EightHeadingsEightGlyphs) {
    struct Case {
        platform::Vec3 forward;
        char glyph;
    };
    const Case cases[] = {{{0, 0, 1}, '^'},  {{1, 0, 1}, '7'},   {{1, 0, 0}, '>'},  {{1, 0, -1}, 'J'},
                          {{0, 0, -1}, 'v'}, {{-1, 0, -1}, 'L'}, {{-1, 0, 0}, '<'}, {{-1, 0, 1}, 'F'}};
    std::string seen;
    for (auto [forward, glyph] : cases) {
        EXPECT_EQ(WorldView::headingGlyph(forward), glyph) << forward.x << "," << forward.z;
        EXPECT_EQ(seen.find(glyph), std::string::npos) << "one glyph, one heading";
        seen += glyph;
    }
    EXPECT_EQ(WorldView::headingGlyph({0, 0, 0}), 'o') << "no heading at all";
}

// The tractor's body turns with it: a 2.4 x 4.2 m tractor is long along its
// heading, never a box as wide as it is long.
TEST_F(TerminalFixture, ATurnedTractorKeepsItsShape) {
    platform::BoxCollider* body = tractor->getComponent<platform::BoxCollider>();
    // Replaces the 2 by 3 m body from build with one clearly longer than wide, so that a quarter
    // turn changes the drawn shape visibly.
    body->size = {2.4f, 2, 4.2f};
    Rect area{0, 1, 80, 20};
    WorldView view;
    view.zoomIn(); // half a metre a column, a metre a row
    // Redraws, then measures the box around the tractor's glyphs and counts its cells. The other
    // things in this scene use different glyphs, so they don't disturb the count. The starting
    // limits are inside out; if no tractor were drawn the width would come out as -80 and fail the
    // checks.
    auto extent = [&] {
        view.draw(engine, grid, area, view::Weather{}, 0.0);
        int c0 = 80, c1 = -1, r0 = 24, r1 = -1, cells = 0;
        for (int r = area.y; r < area.y + area.height; ++r) {
            for (int c = 0; c < 80; ++c) {
                char g = grid.at(c, r).glyph;
                if (g == 'T' || std::string_view("^7>JvL<F").find(g) != std::string_view::npos) {
                    c0 = std::min(c0, c), c1 = std::max(c1, c), r0 = std::min(r0, r), r1 = std::max(r1, r);
                    ++cells;
                }
            }
        }
        return std::tuple{c1 - c0 + 1, r1 - r0 + 1, cells};
    };
    auto [northWidth, northHeight, northCells] = extent();
    // The counts match the cells whose centres lie inside the body. Across, centres at 0.25 and
    // 0.75 m are within 1.2 m and 1.25 is not, giving 4 columns; along, 0.5 and 1.5 m are within
    // 2.1 m, giving 4 rows. Facing east, the same rule gives 8 columns and 2 rows.
    EXPECT_EQ(northWidth, 4) << "2.4 m across at half a metre a column";
    EXPECT_EQ(northHeight, 4) << "4.2 m long at a metre a row";

    tractor->setEulerAngles({0, 90, 0});
    auto [eastWidth, eastHeight, eastCells] = extent();
    EXPECT_EQ(eastWidth, 8) << "facing east it is long across the screen";
    EXPECT_EQ(eastHeight, 2);
    EXPECT_EQ(grid.at(43, 11).glyph, '>') << "the nose at its front";

    tractor->setEulerAngles({0, 45, 0});
    auto [diagonalWidth, diagonalHeight, diagonalCells] = extent();
    // An upright box would fill its whole extent, so a turned body must leave at least a quarter
    // of it empty. The second check guards the other side: facing north it covers 16 cells, and
    // turned it may differ from that by at most 8.
    EXPECT_LT(diagonalCells, diagonalWidth * diagonalHeight * 3 / 4) << "turned, it fills no upright box";
    EXPECT_NEAR(diagonalCells, northCells, northCells / 2) << "and it keeps its size";
}

TEST_F(TerminalFixture, PanelsShowTheirButtonsNumberedAndLocked) {
    std::string screen = screenText();
    EXPECT_NE(screen.find("Pause"), std::string::npos);
    EXPECT_NE(screen.find("Paused"), std::string::npos);
    EXPECT_NE(screen.find("[1] Resume"), std::string::npos);
    EXPECT_NE(screen.find("[ ] Level 2 (locked)"), std::string::npos) << "not pressable: no number";
    EXPECT_NE(screen.find("[ ] Night (locked)"), std::string::npos) << "a lock drawn over the button";
    EXPECT_EQ(screen.find("(locked)  [2]"), std::string::npos) << "the cover's own image adds nothing";
    EXPECT_NE(screen.find("[2] Home"), std::string::npos);
    EXPECT_NE(screen.find("Progress [....."), std::string::npos);

    frontEnd.handle(digit(2));
    EXPECT_EQ(wentHome, 1);
    // Pressing a button by its key also moves the focus to it, so this Tab starts from Home. The
    // locked buttons are no stops on the way round.
    frontEnd.handle(Key{Key::Kind::Tab}); // from Home, the last, round to the first
    screen = screenText();
    EXPECT_NE(screen.find(">[1] Resume"), std::string::npos) << "focus wraps and is shown with a marker";
    frontEnd.handle(Key{Key::Kind::Enter});
    EXPECT_EQ(resumed, 1);
    frontEnd.handle(digit(7));
    // Checking the sum covers both buttons at once: one press each so far, and the 7 must add
    // none.
    EXPECT_EQ(resumed + wentHome, 2) << "a digit past the list presses nothing";
}

// The weather panel is created after the pause panel, so it lies on top. Both are already open at
// the first drawing, so no key has been given out yet and the top panel is numbered first.
TEST_F(TerminalFixture, APanelOpenedOverAnotherGetsTheFirstDigits) {
    platform::Scene& scene = engine.scenes().activeScene();
    platform::SceneObject& weather = scene.createObject("WeatherPanel");
    platform::SceneObject& day = scene.createObject("DayButton", &weather);
    int days = 0;
    day.addComponent<platform::Button>().onClick.addListener([&] { ++days; });
    scene.createObject("Label", &day).addComponent<platform::Text>("Day");
    std::string screen = screenText();
    EXPECT_NE(screen.find("[1] Day"), std::string::npos);
    EXPECT_NE(screen.find("[2] Resume"), std::string::npos) << "the panel underneath comes next";
    EXPECT_NE(screen.find("[3] Home"), std::string::npos);
    frontEnd.handle(digit(1));
    EXPECT_EQ(days, 1);
    EXPECT_EQ(resumed, 0);
}

// The garage's page: arrows that show and hide buttons, and a purchase.
class GarageFixture : public TerminalFixture {
protected:
    void SetUp() override {
        TerminalFixture::SetUp();
        engine.scenes().activeScene().find("PausePanel")->setActive(false);
        platform::Scene& scene = engine.scenes().activeScene();
        platform::SceneObject& page = scene.createObject("GaragePanel");
        // The label serves both as the button's text and as the start of its object's name, so
        // "Select" makes "SelectButton". The object is returned because show switches the buttons
        // on and off later.
        auto button = [&](const char* label, std::function<void()> action) {
            platform::SceneObject& o = scene.createObject(std::string(label) + "Button", &page);
            o.addComponent<platform::Button>().onClick.addListener(std::move(action));
            o.addComponent<platform::Text>(label);
            return &o;
        };
        next = button(">", [this] { show(tractor + 1); });
        select = button("Select", [] {});
        // The price is a plain text on the same page, not part of the Buy button. The purchase
        // question has to find it there to say what Buy costs.
        scene.createObject("Price", &page).addComponent<platform::Text>("5000$");
        // Nothing here stops a second purchase: it would take coins to -5000. That is how the
        // tests can tell one press from two.
        buy = button("Buy", [this] { coins -= 5000; });
        // Comes last because show uses all three button pointers.
        show(1);
    }
    // Tractor 1 is owned; 2 and 3 are for sale; the arrow goes away at 3.
    void show(int number) {
        tractor = number;
        next->setActive(number < 3);
        select->setActive(number == 1);
        buy->setActive(number > 1);
    }

    platform::SceneObject* next = nullptr;
    platform::SceneObject* select = nullptr;
    platform::SceneObject* buy = nullptr;
    // This number hides the base fixture's pointer of the same name: in garage tests, tractor
    // means which tractor is on show, from 1 to 3.
    int tractor = 1;
    int coins = 5000;
};

TEST_F(GarageFixture, AKeyPressedAgainAfterThePageChangedNeverSpends) {
    std::string screen = screenText();
    EXPECT_NE(screen.find("[1] >  [2] Select"), std::string::npos) << screen;
    frontEnd.handle(digit(1));
    EXPECT_EQ(tractor, 2);
    screen = screenText();
    EXPECT_NE(screen.find("[1] >"), std::string::npos) << "the arrow keeps its key";
    EXPECT_NE(screen.find("[3] Buy"), std::string::npos) << "Buy takes a key of its own";
    // The first press goes from tractor 2 to 3, where the arrow disappears. The second finds key 1
    // still held for the hidden arrow, so it must not fall through to Buy, which by then is the
    // only button left.
    frontEnd.handle(digit(1));
    frontEnd.handle(digit(1));
    EXPECT_EQ(tractor, 3);
    EXPECT_EQ(coins, 5000) << "the arrow's key, pressed on after the arrow went, presses nothing";
    frontEnd.handle(digit(2));
    EXPECT_EQ(coins, 5000) << "nor does the hidden Select's";

    frontEnd.handle(digit(3));
    EXPECT_TRUE(frontEnd.askingToConfirm());
    EXPECT_NE(screenText().find("Buy for 5000$? (y / n)"), std::string::npos);
    // The question is open now, so key 3 no longer means Buy and must not count as a yes. Enter
    // then takes the focused answer, Cancel, which also closes the question.
    frontEnd.handle(digit(3));
    frontEnd.handle(Key{Key::Kind::Enter}); // the focus starts on Cancel
    EXPECT_EQ(coins, 5000) << "neither the same key again nor Enter buys";
    EXPECT_FALSE(frontEnd.askingToConfirm());

    frontEnd.handle(digit(3));
    frontEnd.handle(letter('n'));
    EXPECT_EQ(coins, 5000);
    frontEnd.handle(digit(3));
    frontEnd.handle(letter('y'));
    EXPECT_EQ(coins, 0) << "y buys, once";
    EXPECT_FALSE(frontEnd.askingToConfirm());
}

TEST_F(GarageFixture, APurchaseWhoseButtonWentWhileAskingBuysNothing) {
    frontEnd.handle(digit(1));
    // No screen is drawn between the two keys, yet Buy already answers to 3. Keys therefore have
    // to be kept up to date when a key is handled, not only when the page is drawn.
    frontEnd.handle(digit(3));
    ASSERT_TRUE(frontEnd.askingToConfirm());
    // Going back to tractor 1 hides Buy while its question is still open. The yes must be checked
    // against the button as it is now, not as it was when the question was asked.
    show(1);
    frontEnd.handle(letter('y'));
    EXPECT_EQ(coins, 5000);
}

// Moves the pause flag as the gameplay manager does, bound by name to the HUD's button.
struct PauseControl : platform::Behaviour {
    int pauses = 0;
    int resumes = 0;
    PauseControl() : Behaviour("PauseControl") {
        // Registering the methods under names is what lets the test bind a button to "pause" by
        // string. The names given here and in bind have to agree.
        operation("pause", &PauseControl::pause);
        operation("resume", &PauseControl::resume);
    }
    void pause() { ++pauses; }
    void resume() { ++resumes; }
};

TEST_F(TerminalFixture, EscPausesALevelAndGoesBackOnAPage) {
    platform::Scene& scene = engine.scenes().activeScene();
    scene.find("PausePanel")->setActive(false);
    platform::SceneObject& hud = scene.createObject("Hud");
    auto& control = hud.addComponent<PauseControl>();
    platform::SceneObject& pause = scene.createObject("PauseButton", &hud);
    // Bound by operation name, where the other buttons take a lambda. The Back button further down
    // uses a lambda, so Esc has to reach both kinds.
    pause.addComponent<platform::Button>().onClick.bind(control, "pause");
    pause.addComponent<platform::Text>("Pause");
    frontEnd.handle(Key{Key::Kind::Escape});
    EXPECT_EQ(control.pauses, 1) << "Esc in a level is the pause button";

    // The pause button is hidden before the page opens, so the second Esc can only be answered by
    // Back.
    pause.setActive(false);
    platform::SceneObject& page = scene.createObject("WeatherPanel");
    int backs = 0;
    platform::SceneObject& back = scene.createObject("BackButton", &page);
    back.addComponent<platform::Button>().onClick.addListener([&] { ++backs; });
    back.addComponent<platform::Text>("Back");
    frontEnd.handle(Key{Key::Kind::Escape});
    EXPECT_EQ(backs, 1) << "on a page, Esc is its Back button";
}

TEST_F(TerminalFixture, SlidersAreFocusedWithTabAndMovedWithTheArrows) {
    platform::Scene& scene = engine.scenes().activeScene();
    scene.find("PausePanel")->setActive(false);
    platform::SceneObject& page = scene.createObject("SettingPanel");
    platform::SceneObject& music = scene.createObject("MusicVolumeSlider", &page);
    auto& volume = music.addComponent<platform::Slider>();
    // Sets the start value before the listener exists and without a notice, so that heard stays at
    // -1, outside the slider's range, until a key moves it.
    volume.setValueWithoutNotify(0.8f);
    float heard = -1;
    volume.onValueChanged.addListener([&](const platform::OpArg& value) { heard = std::get<float>(value); });

    frontEnd.handle(Key{Key::Kind::Tab});
    std::string screen = screenText();
    // This slider has no text, so its label comes from the object's name, without the "Slider" at
    // the end and split into words. The bar is 16 cells wide: 0.8 of 16 is 12.8, drawn as 13.
    EXPECT_NE(screen.find(">[1] Music Volume [#############...] 80%  < > to move"), std::string::npos)
        << screen;
    EXPECT_NE(screen.find(" Progress [."), std::string::npos) << "a progress bar shows, untagged:";
    EXPECT_EQ(frontEnd.choices().size(), 1u) << "it is not in the Tab order";
    frontEnd.handle(Key{Key::Kind::Left});
    frontEnd.handle(Key{Key::Kind::Left});
    // Each arrow press moves the slider by a tenth: 0.8 to 0.6 in two steps, then back up to 0.7
    // with '+'. The comparison allows a small error because tenths are not exact in binary.
    EXPECT_NEAR(volume.value(), 0.6f, 1e-5f);
    EXPECT_NEAR(heard, 0.6f, 1e-5f) << "the game hears the change";
    frontEnd.handle(letter('+'));
    EXPECT_NEAR(volume.value(), 0.7f, 1e-5f);
    EXPECT_EQ(frontEnd.world().metresPerColumn, 1.0f) << "+ moved the slider, it did not zoom";
    EXPECT_EQ(vehicle->steerInput, 0.0f) << "nor did the arrows steer";
}

TEST_F(TerminalFixture, ALevelShowsTheSpeedTheMapAndTheObjectiveThroughout) {
    platform::Scene& scene = engine.scenes().activeScene();
    scene.find("PausePanel")->setActive(false);
    platform::SceneObject& intro = scene.createObject("Introduction1");
    intro.addComponent<platform::Text>("Level 1: pick up the cultivator.");
    intro.addComponent<SimpleHUD>();
    platform::SceneObject& ground = scene.createObject("Ground");
    ground.setLocalScale({200, 0.1f, 200});
    ground.addComponent<platform::Renderer>().mesh = "ground";
    // Lets the components just added take part in a frame before any driving starts.
    engine.frame(test::kFrame);

    engine.system<platform::MobileInput>().setMode(platform::MobileInputMode::SteeringWheel);
    for (int i = 0; i < 60; ++i) {
        // Up is sent at every step to act as a held key. Right is sent only once, near the end,
        // because the wheel turns back to the centre once the key is let go, and the turn must
        // still be there when the screen is read.
        if (i == 50) {
            frontEnd.handle(Key{Key::Kind::Right}); // held a step to the right as the screen is read
        }
        frontEnd.handle(Key{Key::Kind::Up});
        frontEnd.beforeFrame(test::kFrame);
        engine.frame(test::kFrame);
    }
    std::string screen = screenText();
    std::string status = grid.row(0);
    // Speed is in metres a second, so 3.6 turns it into km/h, rounded as the status line shows it.
    // The check for more than 5 makes sure that the tractor really moved and the match is not on a
    // speed of 0.
    int kmh = static_cast<int>(std::lround(vehicle->speed() * 3.6f));
    EXPECT_GT(kmh, 5);
    EXPECT_NE(status.find("gas 100% " + std::to_string(kmh) + "km/h"), std::string::npos) << status;
    // One press of Right is a quarter of full steering, shown on the status line as 45.
    EXPECT_NE(status.find("steer wheel 45 right"), std::string::npos) << status;
    EXPECT_NE(screen.find("+- map -"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Goal: Level 1: pick up the cultivator."), std::string::npos) << screen;

    intro.setActive(false);
    EXPECT_NE(screenText().find("Goal: Level 1: pick up the cultivator."), std::string::npos)
        << "the objective stays once its text has gone";
    platform::SceneObject& task = scene.createObject("Objective1");
    task.addComponent<platform::Text>("Task: pick up the cultivator.");
    screen = screenText();
    EXPECT_NE(screen.find("Task: pick up the cultivator."), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Goal: "), std::string::npos)
        << "a level that keeps its task on the HUD says it once";
    task.setActive(false);
    // Held still at a field (its body kinematic), it shows no speed, whatever its controller kept.
    tractor->getComponent<platform::Rigidbody>()->isKinematic = true;
    // With the controller switched off, the vehicle is not being driven and the readings go. The
    // camera still follows it, so the map stays.
    vehicle->setEnabled(false);
    screen = screenText();
    EXPECT_EQ(screen.find("km/h"), std::string::npos) << "not driven now: no gas, no speed";
    EXPECT_NE(screen.find("+- map -"), std::string::npos)
        << "the map stays on the vehicle the camera follows";
    vehicle->setEnabled(true);
    // Called only to redraw; row 0 is then read from the grid. The controller is on again but the
    // body is still kinematic, so the speed shown has to be 0.
    screenText();
    EXPECT_NE(grid.row(0).find("0km/h"), std::string::npos) << grid.row(0);
    frontEnd.handle(letter('m'));
    EXPECT_EQ(screenText().find("+- map -"), std::string::npos) << "m hides the map";
}

TEST_F(TerminalFixture, TheHornShowsItsKeyAndIsSeenWhenItSounds) {
    platform::Scene& scene = engine.scenes().activeScene();
    scene.find("PausePanel")->setActive(false);
    platform::SceneObject& button = scene.createObject("Horn");
    scene.createObject("Label", &button).addComponent<platform::Text>("Horn");
    // The horn has no Button: it works through pointer down and up events, bound by name. One key
    // press must therefore cause both, the down at once and the up some time later.
    Horn& horn = button.addComponent<Horn>();
    auto& events = button.addComponent<platform::PointerEvents>();
    events.addEntry(platform::PointerEventType::PointerDown).bind(horn, "OnPointerDown");
    events.addEntry(platform::PointerEventType::PointerUp).bind(horn, "OnPointerUp");
    platform::SceneObject& sound = scene.createObject("HornSound", &button);
    sound.setActive(false);
    horn._hornsound = &sound;
    engine.frame(test::kFrame);
    EXPECT_NE(screenText().find("[h] Horn"), std::string::npos);
    EXPECT_EQ(screenText().find("HONK!"), std::string::npos);

    frontEnd.handle(letter('h'));
    std::string screen = screenText();
    EXPECT_NE(screen.find("HONK!"), std::string::npos) << screen;
    EXPECT_TRUE(sound.activeSelf()) << "and heard";
    // The key is not repeated during these frames, so the hold runs out and the pointer is
    // released, which ends both the words on the screen and the sound.
    for (int i = 0; i < 60; ++i) {
        frontEnd.beforeFrame(test::kFrame);
        engine.frame(test::kFrame);
    }
    EXPECT_EQ(screenText().find("HONK!"), std::string::npos) << "gone once the horn is let go";
    EXPECT_FALSE(sound.activeSelf());
}

TEST_F(TerminalFixture, QuitAsksFirst) {
    frontEnd.handle(letter('q'));
    EXPECT_NE(screenText().find("Quit fieldwork? Your progress is saved."), std::string::npos);
    EXPECT_NE(screenText().find("[y] Quit"), std::string::npos) << "its answers show their keys";
    EXPECT_NE(screenText().find("[n] Keep playing"), std::string::npos);
    frontEnd.handle(letter('n'));
    EXPECT_FALSE(frontEnd.askingToQuit());
    // The front end only records the answer; after n neither flag may be left set. The question is
    // then asked again and answered with 1, as the digits choose its answers as well as y and n.
    EXPECT_FALSE(frontEnd.quitConfirmed());
    frontEnd.handle(letter('q'));
    frontEnd.handle(digit(1));
    EXPECT_TRUE(frontEnd.quitConfirmed());
}

TEST_F(TerminalFixture, QuitDoesNotPromiseSavedProgressOnceSavesFailed) {
    frontEnd.progressNotSaved();
    frontEnd.handle(letter('q'));
    std::string screen = screenText();
    EXPECT_NE(screen.find("Your progress could not be saved."), std::string::npos) << screen;
    // Both texts are checked so that the failure replaces the promise and does not merely stand
    // beside it.
    EXPECT_EQ(screen.find("Your progress is saved."), std::string::npos) << screen;
}

TEST_F(TerminalFixture, KeysDriveTheFollowedTractor) {
    engine.system<platform::MobileInput>().setMode(platform::MobileInputMode::TouchScreen);
    frontEnd.handle(Key{Key::Kind::Up});
    frontEnd.beforeFrame(kFrame);
    // The key has no effect on the vehicle until beforeFrame passes it on, which is why the input
    // is read after that call and not straight after handle.
    EXPECT_EQ(vehicle->throttleInput, 1.0f);
    for (int i = 0; i < 60; ++i) {
        // Up is not sent again here. The tractor drives for as long as the single press is held,
        // then the throttle falls back to 0, having carried it north.
        frontEnd.beforeFrame(kFrame);
        engine.frame(kFrame);
    }
    EXPECT_EQ(vehicle->throttleInput, 0.0f) << "a touch button is let go when its key stops repeating";
    EXPECT_GT(tractor->position().z, 0.1f);
}

TEST_F(TerminalFixture, TheWheelIsStraightAgainInTheNextVehicle) {
    engine.system<platform::MobileInput>().setMode(platform::MobileInputMode::SteeringWheel);
    frontEnd.handle(Key{Key::Kind::Left});
    frontEnd.beforeFrame(kFrame);
    // One step of Left is a quarter turn of the wheel, negative to the left. It is still being
    // held when the camera changes vehicles below, so a 0 afterwards comes from the change and not
    // from the key's release.
    EXPECT_EQ(vehicle->steerInput, -0.25f);

    platform::SceneObject& next = engine.scenes().activeScene().createObject("Harvester");
    next.addComponent<platform::Renderer>().mesh = "harvester";
    next.addComponent<platform::Rigidbody>();
    auto& harvester = next.addComponent<platform::VehicleController>();
    platform::Camera::main(engine)->object().getComponent<platform::VehicleCamera>()->target = &next;
    frontEnd.beforeFrame(kFrame);
    EXPECT_EQ(harvester.steerInput, 0.0f);
}

TEST(DriveControlsTest, EachSteeringMethodMapsKeysItsOwnWay) {
    using M = platform::MobileInputMode;
    using D = DriveKey;
    // Each case presses its keys in order, lets the given number of seconds pass, and compares the
    // result. The expected values follow from steps of a quarter: two Ups while tilting give 0.5,
    // and five Downs would give -1.25 but stop at -1.
    struct Case {
        const char* what;
        M mode;
        std::vector<D> keys;
        double after;
        float throttle, steer;
    };
    const Case cases[] = {
        {"buttons: held while pressed", M::TouchScreen, {D::Up, D::Left}, 0.1, 1.0f, -1.0f},
        {"buttons: released after a second", M::TouchScreen, {D::Up, D::Left}, 1.0, 0.0f, 0.0f},
        {"wheel: turned while held", M::SteeringWheel, {D::Left, D::Left}, 0.1, 0.0f, -0.5f},
        {"wheel: back to centre once let go", M::SteeringWheel, {D::Left, D::Left}, 2.0, 0.0f, 0.0f},
        {"wheel: pedal held", M::SteeringWheel, {D::Up, D::Right}, 0.1, 1.0f, 0.25f},
        {"tilt: steps stay", M::Gyro, {D::Up, D::Up, D::Right}, 2.0, 0.5f, 0.25f},
        {"tilt: brake levels the device", M::Gyro, {D::Up, D::Right, D::Brake}, 2.0, 0.0f, 0.0f},
        {"tilt: clamped at full tilt",
         M::Gyro,
         {D::Down, D::Down, D::Down, D::Down, D::Down},
         0.0,
         -1.0f,
         0.0f},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, since tilt steps stay until changed and would carry over
        // into the next one.
        DriveControls drive;
        for (D key : c.keys) {
            drive.press(key, c.mode);
        }
        // No vehicle is passed: the result is read back from the controls themselves.
        drive.apply(c.after, c.mode, nullptr);
        EXPECT_FLOAT_EQ(drive.throttle(), c.throttle) << c.what;
        EXPECT_FLOAT_EQ(drive.steer(), c.steer) << c.what;
    }
}

TEST(CellGridTest, WritesOutsideAreDroppedAndTextIsPrintable) {
    CellGrid grid(5, 2);
    // One column before the left edge and, on the next line, one past the right: columns run from
    // 0 to 4 in a grid 5 wide. Neither write may show up in the rows checked below.
    grid.put(-1, 0, 'x', Ink::Plain);
    grid.put(5, 1, 'x', Ink::Plain);
    // The return value is the number of cells written. Starting at column 3 only two are left, so
    // the text stops after "ab" and the tab is never reached.
    EXPECT_EQ(grid.text(3, 0, "ab\tc", Ink::Plain), 2) << "cut at the edge";
    // The first two bytes are one accented letter in UTF-8, so they must take one cell, not two.
    // With the 't' and the control character that makes 3 cells, shown as "?t?", and the rest of
    // the row stays blank.
    EXPECT_EQ(grid.text(0, 1, "\xC3\xA9t\x01", Ink::Plain), 3);
    EXPECT_EQ(grid.row(0), "   ab");
    EXPECT_EQ(grid.row(1), "?t?  ");
}

} // namespace
} // namespace fw::terminal
