#include "app/view/KeptReadings.h"

#include "app/view/SceneQueries.h"
#include "app/view/UiModel.h"
#include "platform/engine/Engine.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"
#include "scenes/gameplay/CountedSeedSpot.h"
#include "support/Frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fw::view {
namespace {

// A farm of its own engine, laid out as a level is: a guidance marker, a field
// of eight seed spots in a row and a HUD line naming the farm, `offset` metres
// east of the origin.
struct Farm {
    static constexpr int kSpots = 8;

    Farm(const std::string& name, float offset) : offset(offset) {
        engine.scenes().registerScene(0, "Farm", [this, name](platform::Scene& scene) {
            spots.clear();
            marker = &scene.createObject("Marker");
            marker->setPosition({this->offset, 0, 30});
            marker->addComponent<platform::Renderer>().mesh = "marker";
            field = &scene.createObject("Field");
            for (int i = 0; i < kSpots; ++i) {
                platform::SceneObject& spot = scene.createObject("Spot", field);
                spot.setTag("SunFlowerSeed");
                spot.setPosition({this->offset + static_cast<float>(i), 0, 10});
                spot.addComponent<CountedSeedSpot>();
                spots.push_back(&spot);
            }
            scene.createObject("FarmName").addComponent<platform::Text>(name);
        });
        engine.scenes().loadScene(0);
        engine.frame(test::kFrame);
    }

    platform::Scene& scene() { return engine.scenes().activeScene(); }

    float offset;
    platform::Engine engine;
    platform::SceneObject* marker = nullptr;
    platform::SceneObject* field = nullptr;
    std::vector<platform::SceneObject*> spots;
};

// What a front end reads of a farm through its kept readings: the nearest
// marker's and the nearest unworked spot's distance east of the farm, and the
// HUD's lines.
struct Seen {
    std::optional<float> markerX;
    std::optional<float> leftX;
    std::vector<std::string> lines;
    bool operator==(const Seen&) const = default;
};

Seen seen(Farm& farm, KeptReadings& kept) {
    const platform::Vec3 from{farm.offset, 0, 0};
    Seen out;
    if (std::optional<platform::Vec3> marker = nearestMarker(farm.engine, kept, from)) {
        out.markerX = marker->x - farm.offset;
    }
    if (std::optional<platform::Vec3> left = nearestUnworked(farm.engine, kept, from)) {
        out.leftX = left->x - farm.offset;
    }
    for (const UiItem& item : readUi(farm.engine, kept).hud.items) {
        out.lines.push_back(item.text);
    }
    return out;
}

std::string shown(const Seen& s) {
    std::string out = "marker " + (s.markerX ? std::to_string(*s.markerX) : "-") + ", left " +
                      (s.leftX ? std::to_string(*s.leftX) : "-") + ",";
    for (const std::string& line : s.lines) {
        out += " '" + line + "'";
    }
    return out;
}

// Readings kept from frame to frame while a level is played stay what a
// fresh gathering reads, whatever changes: objects made, switched or
// destroyed, and the scene loaded anew (under the sanitizers nothing of the
// old scene is touched).
TEST(KeptReadings, StayWhatAFreshReadingSeesWhateverTheSceneDoes) {
    Farm farm("Farm A", 0);
    KeptReadings kept;
    platform::SceneObject* nearer = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        Seen expected;
    };
    const std::vector<std::string> name{"Farm A"};
    const std::vector<Step> steps{
        {"as loaded: too many spots left to point at one", [] {}, {0.0f, std::nullopt, name}},
        {"six spots worked",
         [&] {
             for (int i = 0; i < 6; ++i) {
                 farm.spots[static_cast<size_t>(i)]->setActive(false);
             }
         },
         {0.0f, 6.0f, name}},
        {"a nearer marker made",
         [&] {
             nearer = &farm.scene().createObject("Marker");
             nearer->setPosition({-3, 0, 5});
             nearer->addComponent<platform::Renderer>().mesh = "marker";
         },
         {-3.0f, 6.0f, name}},
        {"that marker switched off", [&] { nearer->setActive(false); }, {0.0f, 6.0f, name}},
        {"a sign put up in the field: no longer a field of spots alone",
         [&] { farm.scene().createObject("Sign", farm.field).addComponent<platform::Text>("Field 3"); },
         {0.0f, 6.0f, {"Field 3", "Farm A"}}},
        {"the nearest spot left destroyed",
         [&] {
             farm.engine.destroy(*farm.spots[6]);
             farm.engine.frame(test::kFrame);
         },
         {0.0f, 7.0f, {"Field 3", "Farm A"}}},
        {"the farm loaded again",
         [&] {
             farm.engine.scenes().loadScene(0);
             farm.engine.frame(test::kFrame);
         },
         {0.0f, std::nullopt, name}},
    };
    for (const Step& step : steps) {
        step.change();
        KeptReadings fresh;
        const Seen read = seen(farm, kept);
        EXPECT_EQ(read, step.expected) << step.what << ": " << shown(read);
        EXPECT_EQ(seen(farm, kept), seen(farm, fresh)) << step.what << ", read again";
    }
}

// Two front ends on one thread, each on an engine of its own built alike (the
// same stamps at first), read each its own farm whichever reads first, and a
// change on one farm reaches its own front end only. Readings handed from one
// engine to the other (a front end that outlives its game) are gathered anew.
TEST(KeptReadings, TwoFrontEndsOnTwoEnginesAtOnceKeepTheirOwn) {
    Farm east("Farm A", 0);
    Farm west("Farm B", -100);
    ASSERT_EQ(east.engine.structureStamp(), west.engine.structureStamp());
    ASSERT_EQ(east.engine.activityStamp(), west.engine.activityStamp());
    KeptReadings eastKept, westKept, handedOver;
    const Seen eastAsLoaded{0.0f, std::nullopt, {"Farm A"}};
    const Seen westAsLoaded{0.0f, std::nullopt, {"Farm B"}};
    const Seen eastWorked{0.0f, 6.0f, {"Farm A"}};
    for (int round = 0; round < 4; ++round) {
        if (round == 2) {
            for (int i = 0; i < 6; ++i) {
                east.spots[static_cast<size_t>(i)]->setActive(false);
            }
        }
        const Seen& eastExpected = round < 2 ? eastAsLoaded : eastWorked;
        // Each round the other front end reads first.
        if (round % 2 == 0) {
            EXPECT_EQ(seen(east, eastKept), eastExpected) << "round " << round;
            EXPECT_EQ(seen(west, westKept), westAsLoaded) << "round " << round;
        } else {
            EXPECT_EQ(seen(west, westKept), westAsLoaded) << "round " << round;
            EXPECT_EQ(seen(east, eastKept), eastExpected) << "round " << round;
        }
        EXPECT_EQ(seen(west, handedOver), westAsLoaded) << "round " << round;
        EXPECT_EQ(seen(east, handedOver), eastExpected) << "round " << round;
    }
}

} // namespace
} // namespace fw::view
