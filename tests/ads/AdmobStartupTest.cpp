/*
 * Follows the ad manager's start-up from the unit ids to the loads on the network. The ids come
 * from the published test ids, the trimmed unit values or a remote-config.json in the data folder.
 * The app-open ad is requested ahead of initialisation, initialisation waits for consent, and the
 * other kinds then load one after another. Too little memory, or _UseRemoteConfig outside test
 * mode, ends that path before initialisation. Tests prepare the device, the network and the
 * designer values before boot(), then judge by the call log, the engine's log and the manager's
 * fields.
 */
#include "analytics/FirebaseRemoteConfigHandler.h"
#include "support/AdsScene.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace fw::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Adds the times of network calls to the fixture, for checks of order and spacing that a mere
// count cannot make.
class AdmobStartupTest : public AdsFixture {
protected:
    // Real-clock times of the network calls that start with the prefix.
    std::vector<int64_t> callTimes(const std::string& prefix) const {
        std::vector<int64_t> times;
        for (const platform::ads::CallLogEntry& entry : network.callLog().entries()) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // plain starts-with test.
            if (entry.text.rfind(prefix, 0) == 0) {
                times.push_back(entry.timeUs);
            }
        }
        return times;
    }
};

TEST_F(AdmobStartupTest, TestModeGivesEveryUnitThePublishedIdAndLoadsOneSecondApart) {
    designer = [](AdsController&, AdmobManager& m) {
        // Two units give two loads whose distance can be measured. Their own ids must not appear
        // anywhere in test mode.
        m._InterstitialAdUnit = {{"real-1", ""}, {"real-2", ""}};
    };
    boot(1, 0.1);
    EXPECT_THAT(manager->InterstitialAdId, ElementsAre(kTestInterstitialId, kTestInterstitialId));
    EXPECT_THAT(manager->_BannerAdId, ElementsAre(kTestBannerId, kTestBannerId, kTestBannerId));
    EXPECT_EQ(manager->_AppOpenAdId, kTestAppOpenId);
    run(5);
    std::vector<int64_t> init = callTimes("initialize"); // the call, then its answer "initialized"
    ASSERT_EQ(callsExactly("initialize"), 1u);
    std::vector<int64_t> interstitials = callTimes("load interstitial");
    ASSERT_EQ(interstitials.size(), 2u);
    // The engine's real waits end on the first frame at or after the second.
    EXPECT_GE(interstitials[0] - init[0], 1'000'000);
    // Times are in microseconds: a gap may be 1,000,000 to 1,019,999, which leaves 20 ms for the
    // frame that ends the wait.
    EXPECT_LT(interstitials[0] - init[0], 1'000'000 + 20'000);
    EXPECT_GE(interstitials[1] - interstitials[0], 1'000'000);
    EXPECT_LT(interstitials[1] - interstitials[0], 1'000'000 + 20'000);
    // The id belongs to the prefix because "load rewarded" alone would also pick up the entry of
    // the rewarded interstitial.
    std::vector<int64_t> rewarded = callTimes("load rewarded " + std::string(kTestRewardedId));
    std::vector<int64_t> rewardedInterstitial = callTimes("load rewarded interstitial");
    ASSERT_EQ(rewarded.size(), 1u);
    ASSERT_EQ(rewardedInterstitial.size(), 1u);
    // The kinds continue the same rhythm: last interstitial, rewarded, rewarded interstitial, each
    // at least a second after the one before.
    EXPECT_GE(rewarded[0] - interstitials[1], 1'000'000);
    EXPECT_GE(rewardedInterstitial[0] - rewarded[0], 1'000'000);
    EXPECT_TRUE(calls("load banner") == 0) << "banners load on their first show";
    // If no app-open load was logged, at() throws and the test fails, where an index in brackets
    // would read past the end.
    EXPECT_LT(callTimes("load app open").at(0), init[0]) << "the app-open load comes before consent and init";
}

TEST_F(AdmobStartupTest, RealIdsAreTrimmedAndTheRequestConfigurationIsSetOutsideTestMode) {
    designer = [](AdsController& c, AdmobManager& m) {
        c.TestMode = false;
        // The padding covers spaces, a tab and, below, a newline; the id between them must reach
        // the manager unchanged.
        m._InterstitialAdUnit = {{"  ca-app-pub-1/2 \t", ""}};
        m._AppOpenAdUnit = {" ca-app-pub-1/9\n", ""};
    };
    boot();
    EXPECT_THAT(manager->InterstitialAdId, ElementsAre("ca-app-pub-1/2"));
    EXPECT_EQ(manager->_AppOpenAdId, "ca-app-pub-1/9");
    EXPECT_TRUE(calls("load interstitial ca-app-pub-1/2") == 1);
    const platform::ads::RequestConfiguration& configuration = network.requestConfiguration();
    EXPECT_EQ(configuration.tagForChildDirectedTreatment, platform::ads::TagForChildDirectedTreatment::False);
    EXPECT_EQ(configuration.tagForUnderAgeOfConsent, platform::ads::TagForUnderAgeOfConsent::False);
    EXPECT_EQ(configuration.publisherFirstPartyIdEnabled, true);
    EXPECT_TRUE(network.pauseAppOnBackground());
    EXPECT_TRUE(network.raiseAdEventsOnMainThread());
}

// The ad manager's units with real ids, and a remote-configuration handler
// reading the fixture's data folder.
class RemoteConfigStartupTest : public AdmobStartupTest {
protected:
    // Null until boot() has run designer; it only points at the component created in the scene
    // there.
    FirebaseRemoteConfigHandler* remote = nullptr;

    RemoteConfigStartupTest() {
        // The same folder that remoteFile() writes to, so the handler finds the file of the test.
        engine.system<platform::Device>().persistentDataPath = dataFolder;
        designer = [this](AdsController& c, AdmobManager& m) {
            c.TestMode = false;
            m._BannerAdUnit[0].ANDROID = " ca-app-pub-1/10 ";
            m._BannerAdUnit[0].IOS = "ca-app-pub-1/11";
            m._InterstitialAdUnit = {{"ca-app-pub-1/20\t", "ca-app-pub-1/21"}};
            m._RewardedAdUnit = {{"ca-app-pub-1/30", ""}};
            m._RewardedInterstitalAdUnit = {{"ca-app-pub-1/40", ""}};
            m._AppOpenAdUnit = {"ca-app-pub-1/50", "ca-app-pub-1/51"};
            remote =
                &m.object().scene().createObject("RemoteConfig").addComponent<FirebaseRemoteConfigHandler>();
            // Start-up registers its ids through this pointer and takes back the values to use, so
            // it has to be set before the manager starts.
            m._firebaseRemoteConfigHandler = remote;
        };
    }
    // The temporary stream is closed at the end of the statement, so the text is on file before a
    // handler looks for it. Opening it again replaces the text written before.
    void remoteFile(const std::string& text) { std::ofstream(dataFolder / "remote-config.json") << text; }
    // Counts over all the entries the log holds, so a test that tries several files compares the
    // numbers before and after each.
    size_t remoteWarnings() {
        size_t n = 0;
        for (const platform::LogEntry& entry : engine.log().entries()) {
            n += entry.level == platform::LogLevel::Warning &&
                 entry.text.find("remote-config.json is ignored") != std::string::npos;
        }
        return n;
    }
};

TEST_F(RemoteConfigStartupTest, EveryUnitIdIsRegisteredTrimmedUnderItsRemoteKey) {
    boot();
    // A key is made of the kind, the platform and the index of the unit within its kind; the
    // app-open ad is a single unit and has no index. Both platforms are registered, whichever one
    // is running. A remote file has to use exactly these spellings, Admob_RewardedInterstital
    // included.
    const std::map<std::string, std::string> expected = {
        {"Admob_Banner_ANDROID_0", "ca-app-pub-1/10"},
        {"Admob_Banner_IOS_0", "ca-app-pub-1/11"},
        {"Admob_Banner_ANDROID_1", ""},
        {"Admob_Banner_IOS_1", ""},
        {"Admob_Banner_ANDROID_2", ""},
        {"Admob_Banner_IOS_2", ""},
        {"Admob_Interstitial_ANDROID_0", "ca-app-pub-1/20"},
        {"Admob_Interstitial_IOS_0", "ca-app-pub-1/21"},
        {"Admob_Rewarded_ANDROID_0", "ca-app-pub-1/30"},
        {"Admob_Rewarded_IOS_0", ""},
        {"Admob_RewardedInterstital_ANDROID_0", "ca-app-pub-1/40"},
        {"Admob_RewardedInterstital_IOS_0", ""},
        {"Admob_AppOpen_ANDROID", "ca-app-pub-1/50"},
        {"Admob_AppOpen_IOS", "ca-app-pub-1/51"},
    };
    std::map<std::string, std::string> registered;
    for (const auto& [key, value] : remote->dict) {
        registered[key] = remote->GetString(key);
    }
    // Whole maps are compared, so a key too many fails the test just as a missing one does.
    EXPECT_EQ(registered, expected);
    EXPECT_FALSE(remote->initialized) << "no file, no remote values";
    EXPECT_EQ(calls("load interstitial ca-app-pub-1/20"), 1u);
}

TEST_F(RemoteConfigStartupTest, AValidFileInTheDataFolderReplacesTheIdsItNames) {
    remoteFile(R"({ "Admob_Interstitial_ANDROID_0": " ca-app-pub-9/20 ",
                    "Admob_AppOpen_ANDROID": "ca-app-pub-9\u002F50",
                    "Unknown_Key": "kept aside" })");
    boot();
    EXPECT_TRUE(remote->initialized);
    EXPECT_EQ(remote->GetString("Admob_Interstitial_ANDROID_0"), "ca-app-pub-9/20");
    EXPECT_EQ(remote->GetString("Admob_Rewarded_ANDROID_0"), "ca-app-pub-1/30")
        << "keys it does not name keep their default";
    EXPECT_THAT(manager->InterstitialAdId, ElementsAre("ca-app-pub-9/20"));
    EXPECT_EQ(manager->_AppOpenAdId, "ca-app-pub-9/50");
    EXPECT_EQ(calls("load interstitial ca-app-pub-9/20"), 1u);
    // The built-in id must not be loaded first and replaced later.
    EXPECT_EQ(calls("load interstitial ca-app-pub-1/20"), 0u);
    EXPECT_EQ(remoteWarnings(), 0u);
}

TEST_F(RemoteConfigStartupTest, ABadFileIsReportedOnceAndTheDefaultsStay) {
    // Each text spoils the file as a whole. Among the faults are a missing comma, a trailing
    // comma, a key given twice, text after the object, a string left open, an array in place of
    // the object and a key of 70 x 1024 = 71,680 characters. Some hold a well-formed pair ahead of
    // the fault, and even that pair must not be used.
    const std::string bad[] = {
        "not json at all",
        R"({"Admob_Interstitial_ANDROID_0": 42 "Admob_AppOpen_ANDROID": "x"})",
        R"({"Admob_Interstitial_ANDROID_0": "ca-app-pub-9/20",})",
        R"({"Admob_Interstitial_ANDROID_0": "a", "Admob_Interstitial_ANDROID_0": "b"})",
        R"({"Admob_Interstitial_ANDROID_0": "ca-app-pub-9/20"} trailing)",
        R"({"Admob_Interstitial_ANDROID_0": "ca-app-pub-9/20)",
        R"(["ca-app-pub-9/20"])",
        "",
        "{\"" + std::string(70 * 1024, 'k') + "\": \"v\"}",
    };
    for (const std::string& text : bad) {
        // Shortened because the longest text has more than 70,000 characters.
        SCOPED_TRACE(text.substr(0, 80));
        remoteFile(text);
        platform::SceneObject& holder = engine.scenes().activeScene().createObject("Holder");
        // A new handler for each text, so nothing an earlier one has kept can answer for it.
        FirebaseRemoteConfigHandler& fresh = holder.addComponent<FirebaseRemoteConfigHandler>();
        const size_t before = remoteWarnings();
        // SetDefault() returns the value to use from now on: here the built-in one, trimmed.
        EXPECT_EQ(fresh.SetDefault("Admob_Interstitial_ANDROID_0", " ca-app-pub-1/20 "), "ca-app-pub-1/20");
        EXPECT_EQ(fresh.SetDefault("Admob_AppOpen_ANDROID", "ca-app-pub-1/50"), "ca-app-pub-1/50");
        // Two keys were registered but only one warning is added: the file is reported once for a
        // handler, not once for each key.
        EXPECT_EQ(remoteWarnings(), before + 1);
        EXPECT_FALSE(fresh.initialized);
    }
}

TEST_F(RemoteConfigStartupTest, AValueOfAnotherTypeIsReportedByItsKeyAndTheOtherKeysAreTaken) {
    // The file is well-formed, so it counts as used and each fault stays with its key. A number,
    // an object, a boolean and a null stand where strings belong. The nested object has to be
    // passed over in full for the keys after it to be found.
    remoteFile(R"({ "Admob_Interstitial_ANDROID_0": 42, "Admob_AppOpen_ANDROID": "ca-app-pub-9/50",
                    "Admob_Rewarded_ANDROID_0": {"nested": [1, true, null]},
                    "Admob_Banner_ANDROID_0": false, "Bidi\u202eKey": null })");
    boot();
    EXPECT_TRUE(remote->initialized);
    EXPECT_EQ(remote->GetString("Admob_AppOpen_ANDROID"), "ca-app-pub-9/50");
    EXPECT_EQ(remote->GetString("Admob_Interstitial_ANDROID_0"), "ca-app-pub-1/20");
    EXPECT_EQ(remote->GetString("Admob_Rewarded_ANDROID_0"), "ca-app-pub-1/30");
    EXPECT_EQ(remote->GetString("Admob_Banner_ANDROID_0"), "ca-app-pub-1/10");
    EXPECT_EQ(manager->_AppOpenAdId, "ca-app-pub-9/50");
    std::vector<std::string> warnings;
    for (const platform::LogEntry& entry : engine.log().entries()) {
        if (entry.storage == platform::StorageProblem::RemoteConfigNotUsed) {
            // Keeps what follows the first colon and space, so the comparison does not depend on
            // how the message begins.
            warnings.push_back(entry.text.substr(entry.text.find(": ") + 2));
        }
    }
    const std::string keeps = "\" is not a string; that key keeps its built-in value";
    // The order is free, but there must be exactly these four warnings, one of them for a key no
    // unit uses. That key holds U+202E, the right-to-left override, which has to be logged as a
    // visible escape so that it cannot reorder the line on display.
    EXPECT_THAT(warnings, UnorderedElementsAre("the value of \"Admob_Interstitial_ANDROID_0" + keeps,
                                               "the value of \"Admob_Rewarded_ANDROID_0" + keeps,
                                               "the value of \"Admob_Banner_ANDROID_0" + keeps,
                                               "the value of \"Bidi\\u202eKey" + keeps));
}

// What is planted under the file's name is neither followed nor waited on.
TEST_F(RemoteConfigStartupTest, ALinkAFifoOrAFolderInTheFilesPlaceIsReportedNotRead) {
    // Holds a usable id, so following the link would show: SetDefault() would return 9/50 where
    // 1/50 is expected.
    std::ofstream(dataFolder / "elsewhere.json") << R"({"Admob_AppOpen_ANDROID": "ca-app-pub-9/50"})";
    // Each function puts something other than a regular file at the path. Opening a FIFO for
    // reading normally blocks until a writer comes, and /dev/zero has no end, so a handler that
    // just opened and read the path would hang the test.
    const std::function<void(const fs::path&)> plant[] = {
        [&](const fs::path& at) { fs::create_symlink(dataFolder / "elsewhere.json", at); },
        [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); },
        [](const fs::path& at) { fs::create_directory(at); },
        [](const fs::path& at) { fs::create_symlink("/dev/zero", at); },
    };
    for (const auto& planted : plant) {
        const fs::path file = dataFolder / "remote-config.json";
        // Clears what the round before planted, a folder included. A link is removed itself, not
        // the file it leads to, so elsewhere.json survives.
        fs::remove_all(file);
        planted(file);
        platform::SceneObject& holder = engine.scenes().activeScene().createObject("Holder");
        FirebaseRemoteConfigHandler& fresh = holder.addComponent<FirebaseRemoteConfigHandler>();
        const size_t before = remoteWarnings();
        EXPECT_EQ(fresh.SetDefault("Admob_AppOpen_ANDROID", "ca-app-pub-1/50"), "ca-app-pub-1/50");
        EXPECT_EQ(remoteWarnings(), before + 1) << file;
        EXPECT_FALSE(fresh.initialized);
    }
}

TEST_F(AdmobStartupTest, TestModeSetsNoRequestConfiguration) {
    boot();
    // A default-constructed configuration is the untouched state, so equality shows that start-up
    // changed none of its fields.
    EXPECT_EQ(network.requestConfiguration(), platform::ads::RequestConfiguration{});
}

TEST_F(AdmobStartupTest, RemoteConfigOutsideTestModeStopsStartUp) {
    designer = [](AdsController& c, AdmobManager& m) {
        c.TestMode = false;
        m._UseRemoteConfig = true;
    };
    boot();
    EXPECT_TRUE(logged("Import Firebase RemoteConfig"));
    EXPECT_TRUE(manager->InterstitialAdId.empty());
    EXPECT_EQ(callsExactly("initialize"), 0u);
    EXPECT_EQ(calls("load"), 0u);
    ads->ShowInterstitialAd_Admob();
    ads->ShowBannerAd_Admob(0);
    // No ids were taken over, so even index 0 lies outside the list and the show ends at the
    // bounds check.
    EXPECT_TRUE(logged("_interstitialAd 0 is Out of bound"));
    EXPECT_TRUE(network.banners().empty());
}

// One device: its memory, the manager's StopShowingAdsOnLowEndDevices switch, and the lowRam
// verdict expected from the two.
struct LowMemoryCase {
    int memoryMB;
    bool switchOn;
    bool lowRam;
};

class LowMemoryTest : public AdsFixture, public ::testing::WithParamInterface<LowMemoryCase> {};

TEST_P(LowMemoryTest, TheRuleDecidesAtTheGigabyteBoundaryWhetherAdsStart) {
    const LowMemoryCase c = GetParam();
    engine.system<platform::Device>().memoryMB = c.memoryMB;
    designer = [c](AdsController&, AdmobManager& m) {
        m.StopShowingAdsOnLowEndDevices = c.switchOn;
        // The limit is 2 x 1024 = 2048 MB and the comparison is strict: 2047 is too little, 2048
        // is enough.
        m.minRamSize_GB = 2;
    };
    // The form stays open when it comes up, so formShowing() tells whether start-up got as far as
    // asking.
    answerConsent = false;
    boot(1, 1);
    EXPECT_EQ(manager->deviceRam, static_cast<float>(c.memoryMB)) << "stored whatever the switch says";
    EXPECT_EQ(manager->lowRam, c.lowRam);
    EXPECT_EQ(network.consent().formShowing(), !c.lowRam) << "consent is asked only when ads start";
    if (c.lowRam) {
        ads->ShowBannerAd_Admob(0);
        ads->ShowRewardedAd_Admob(nullptr, nullptr);
        network.appState().raise(platform::ads::AppState::Background);
        EXPECT_TRUE(network.banners().empty());
        EXPECT_FALSE(network.showingAd());
        EXPECT_TRUE(logged("LowRAM so returning without destroy banner"));
        EXPECT_EQ(callsExactly("initialize"), 0u);
    }
}

// The first two cases sit on either side of the limit. The third is far below it with the switch
// off, where ads start all the same.
INSTANTIATE_TEST_SUITE_P(Memory, LowMemoryTest,
                         ::testing::Values(LowMemoryCase{2047, true, true}, LowMemoryCase{2048, true, false},
                                           LowMemoryCase{512, false, false}));

TEST_F(AdmobStartupTest, ConsentIsGatheredBeforeInitialisationAndAnErrorDoesNotStopIt) {
    answerConsent = false;
    boot(1, 1);
    EXPECT_TRUE(logged("Google Mobile Ads gathering consent."));
    EXPECT_TRUE(network.consent().formShowing());
    EXPECT_EQ(callsExactly("initialize"), 0u) << "initialisation waits for the answer";
    network.consent().answerForm(platform::ads::ConsentChoice::DoNotConsent);
    run(1);
    EXPECT_TRUE(logged("Google Mobile Ads consent updated."));
    EXPECT_EQ(callsExactly("initialize"), 1u);
    EXPECT_EQ(AdmobManager::_isInitialized.get(), std::optional<bool>(true));
}

TEST_F(AdmobStartupTest, AConsentErrorIsLoggedAndInitialisationGoesAhead) {
    network.consent().setGatherError(
        platform::ads::FormError{platform::ads::FormErrorCode::NetworkError, "offline"});
    boot();
    EXPECT_TRUE(logged("Failed to gather consent with error: offline"));
    EXPECT_EQ(callsExactly("initialize"), 1u);
    // A ready interstitial shows that start-up went on to the loads and did not stop after
    // initialising.
    EXPECT_TRUE(manager->interstitialReady(0));
}

TEST_F(AdmobStartupTest, AFailedInitialisationIsLoggedUnsetAndRetriedOnTheNextStart) {
    network.settings().initializationFails = true;
    boot();
    EXPECT_TRUE(logged("Google Mobile Ads initialization failed."));
    // A failure leaves the optional empty instead of storing false. Only a stored true is shown
    // below to keep a later start from initialising again.
    EXPECT_FALSE(AdmobManager::_isInitialized->has_value());
    EXPECT_EQ(calls("load interstitial"), 1u) << "the staggered loads go ahead";
    EXPECT_TRUE(loggedStartingWith("Interstitial ad 0 failed to load an ad with error : "));

    network.settings().initializationFails = false;
    // Starts the same manager a second time, now that the network works. The count of
    // initialisations goes from 1 to 2 and stays at 2 on the third start.
    manager->StartFunctions();
    run(1);
    EXPECT_EQ(callsExactly("initialize"), 2u);
    EXPECT_EQ(AdmobManager::_isInitialized.get(), std::optional<bool>(true));
    EXPECT_TRUE(logged("Adapter fw.ads.SimulatedNetworkAdapter is Ready"));
    EXPECT_TRUE(logged("Google Mobile Ads initialization complete."));

    manager->StartFunctions();
    run(1);
    EXPECT_EQ(callsExactly("initialize"), 2u) << "once completed it is not initialised again";
}

TEST_F(AdmobStartupTest, InitialisationMessagesGoOutWithoutDebugModeButStatusMessagesDoNot) {
    designer = [](AdsController& c, AdmobManager&) { c.DebugMode = false; };
    boot();
    EXPECT_TRUE(logged("Google Mobile Ads initialization complete."));
    EXPECT_FALSE(logged("Google Mobile Ads gathering consent."));
    EXPECT_FALSE(logged("Loading app open ad."));
}

// The test makes no show call: the return to the foreground alone puts the ad up. This works
// because start-up has already requested the app-open ad and boot() has given it time to load.
TEST_F(AdmobStartupTest, BackgroundAndForegroundAreLoggedAndTheForegroundTriesTheAppOpenAd) {
    boot();
    network.appState().raise(platform::ads::AppState::Background);
    network.appState().raise(platform::ads::AppState::Foreground);
    EXPECT_TRUE(logged("App State changed to : Background"));
    EXPECT_TRUE(logged("App State changed to : Foreground"));
    EXPECT_TRUE(logged("Showing app open ad."));
    ASSERT_TRUE(network.showingAd());
    EXPECT_EQ(network.showingAd()->kind, platform::ads::AdKind::AppOpen);
}

} // namespace
} // namespace fw::test
