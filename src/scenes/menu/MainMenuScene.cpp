/*
 * Builds the object tree of the menu scene. buildMainMenuScene() makes the world objects, the
 * sounds and the MainMenu, then calls the build functions of the pages, which create their widgets
 * through the UiBuilder and leave pointers to them in the MainMenu or in a behaviour of their own.
 * Button taps travel as an operation name with an optional argument, such as "MainMenuSelection"
 * with "play". Order matters: what a page refers to must exist before its build function runs, and
 * the order of the pages decides which covers which.
 */
#include "scenes/menu/MainMenuScene.h"

#include "ads/RewardReadyCheck.h"
#include "common/StoredKeys.h"
#include "core/PlayerSelectionCamera.h"
#include "menu/AlertMessage.h"
#include "menu/AvatarSelection.h"
#include "menu/CountrySelection.h"
#include "menu/EnvironmentMenu.h"
#include "menu/FarmingMusic.h"
#include "menu/LevelUnlockSystem.h"
#include "menu/MainMenu.h"
#include "menu/SettingManagerMenu.h"
#include "menu/StoredChoiceMark.h"
#include "menu/StoredVolumes.h"
#include "menu/weatherselection.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Render.h"
#include "platform/ui/RectSize.h"
#include "platform/ui/Widgets.h"
#include "scenes/menu/LockCover.h"
#include "scenes/menu/MenuLabels.h"
#include "scenes/menu/UiBuilder.h"

#include <string>
#include <vector>

namespace fw {

namespace {

namespace label = menulabels;

// The designer's values of the menu scene.

constexpr float kCanvasWidth = 1920.0f;
constexpr float kCanvasHeight = 1080.0f;
// Sets the number of level buttons and, with it, the length of the four lists given to
// LevelUnlockSystem.
constexpr int kLevelCount = 10;

// A row of the main page's button table. The buttons all call the same operation and differ in the
// command they pass, so a new row needs a command that MainMenuSelection understands.
struct CommandButton {
    const char* object;
    const char* label;
    const char* command; // the string the button passes to MainMenuSelection
};

constexpr CommandButton kMainPageButtons[] = {
    {"PlayButton", label::Play, "play"},
    {"SettingsButton", label::Settings, "setting"},
    {"RateUsButton", label::RateUs, "rateus"},
    {"MoreGamesButton", label::MoreGames, "more"},
    {"PrivacyPolicyButton", label::PrivacyPolicy, "policy"},
    {"ExitButton", label::Exit, "exit"},
};

// The garage's tractors, in the order of `carNumber`.
struct GarageTractor {
    const char* model;
    const char* turntable;
    const char* specs;
};

constexpr GarageTractor kGarageTractors[] = {
    {"Tractor1", "Turntable1", "Farmhand 60\nPower 60 hp\nTop speed 30 km/h"},
    {"Tractor2", "Turntable2", "Ranger 110\nPower 110 hp\nTop speed 38 km/h"},
    {"Tractor3", "Turntable3", "Titan 180\nPower 180 hp\nTop speed 45 km/h"},
};
const platform::Vec3 kGarageModelPosition{0.0f, 0.0f, 6.0f};
// Stands at z -2, 8 units in front of the tractors at z 6. At their depth its line of sight has
// moved from x 5 to about 4.7, well to the right of their centre at x 0.
const platform::Vec3 kGarageCameraAt{5.0f, 3.0f, -2.0f};
// The camera looks past the tractor to its right, so that the tractor stands in
// the left of the screen, beside the garage's panel rather than under it.
const platform::Vec3 kGarageCameraLooksAt{4.6f, 0.8f, 8.9f};
const platform::Vec3 kTractorSize{2.4f, 2.8f, 4.2f};
const platform::Vec3 kTurntableSize{6.0f, 0.2f, 6.0f};

// The paid weathers: each has a lock over its button with an unlock-by-ad button on it.
struct PaidWeather {
    // Serves as the button's text, the start of its object name, the argument of
    // "WeatherSelection" and the value its mark stands for, so changing the label changes all
    // four.
    const char* weather;
    const char* lock;
    const char* unlockLabel;
    const char* unlockOperation;
    // Names the member of weatherselection that receives this row's lock, which lets one loop in
    // buildWeatherPage() fill three different fields.
    platform::SceneObject* weatherselection::*lockField;
};

const PaidWeather kPaidWeathers[] = {
    {label::Night, "NightLock", label::UnlockNight, "NightRewardBtn", &weatherselection::nightLock},
    {label::Rain, "RainLock", label::UnlockRain, "RainRewardBtn", &weatherselection::rainLock},
    {label::Thunder, "ThunderLock", label::UnlockThunder, "ThunderRewardBtn", &weatherselection::thunderLock},
};

// Steering options: the settings operation, and the older menu command the
// same button also sends (none for tilt).
struct SteeringOption {
    const char* object;
    const char* label;
    const char* settingOperation;
    const char* menuCommand;
};

// The two operation columns cannot be merged: the touch buttons are "Buttons" to the settings but
// "Arrows" to the menu. The row order is also the order of the settings' button and highlight
// lists.
constexpr SteeringOption kSteeringOptions[] = {
    {"SteeringWheelButton", label::SteeringWheel, "Steering", "Steering"},
    {"TouchButtonsButton", label::TouchButtons, "Buttons", "Arrows"},
    {"TiltButton", label::Tilt, "Tilt", nullptr},
};

const std::vector<std::string> kMenuMusic = {"menu_theme_fields", "menu_theme_harvest", "menu_theme_evening"};
// An avatar or country is passed on as its position in its list, so reordering the entries changes
// what a number means.
constexpr const char* kAvatars[] = {"Avatar 1", "Avatar 2", "Avatar 3", "Avatar 4"};
constexpr const char* kCountries[] = {"United States", "United Kingdom", "Germany",
                                      "Brazil",        "India",          "Pakistan"};

// The level-stage backdrop shown with the level list: a yard with trees.
struct Backdrop {
    const char* name;
    const char* mesh;
    platform::Vec3 position;
    platform::Vec3 size;
};

const Backdrop kLevelStageBackdrop[] = {
    {"Yard", "ground", {0, 0, 20}, {60, 0.1f, 40}}, {"Barn", "building", {-14, 0, 30}, {12, 8, 10}},
    {"Tree1", "tree", {12, 0, 28}, {3, 8, 3}},      {"Tree2", "tree", {18, 0, 24}, {3, 7, 3}},
    {"Tree3", "tree", {-22, 0, 16}, {3, 9, 3}},
};

// A reward button: disabled with its ad icon hidden until a rewarded ad is loaded.
platform::Button& rewardButton(UiBuilder& ui, std::string name, platform::SceneObject* parent,
                               std::string text, platform::Behaviour& target, std::string operation) {
    platform::Button& b = ui.button(std::move(name), parent, std::move(text), target, std::move(operation));
    // A child of the button, so hiding the button's object takes the icon off the screen with it.
    ui.image("AdIcon", &b.object(), "icon_watch_ad");
    b.object().addComponent<RewardReadyCheck>().RewardedBtn = &b;
    return b;
}

// Gives a page its own coin icon and amount. The returned text goes into a different MainMenu
// field for each page, so a change of the amount has to reach all of them; "0" is just the text it
// starts with.
platform::Text& coinLabel(UiBuilder& ui, platform::SceneObject* parent) {
    ui.image("CoinIcon", parent, "icon_coin");
    return ui.text("Coins", parent, "0");
}

void buildMainPage(UiBuilder& ui, MainMenu& menu, platform::SceneObject& canvas) {
    platform::SceneObject& page = ui.panel("MainMenuPanel", &canvas);
    menu.mainMenuPanel = &page;
    ui.text("Title", &page, "Fieldwork", 48);
    menu.TotalCoinsMenu = &coinLabel(ui, &page);
    for (const CommandButton& b : kMainPageButtons) {
        ui.button(b.object, &page, b.label, menu, "MainMenuSelection", std::string(b.command));
    }
    platform::SceneObject& promo = ui.object("CrossPromotion", &page);
    ui.image("OtherAppIcon", &promo, "icon_orchard_app");
    ui.text("OtherAppName", &promo, "Orchard Keeper");
    ui.button("InstallNowButton", &promo, label::InstallNow, menu, "InstallNow");
}

void buildExitPage(UiBuilder& ui, MainMenu& menu, platform::SceneObject& canvas) {
    platform::SceneObject& page = ui.panel("ExitPanel", &canvas);
    menu.exitPanel = &page;
    ui.text("Question", &page, "Do you really want to quit?");
    ui.button("YesButton", &page, label::Yes, menu, "ExitSelection", std::string("yes"));
    ui.button("NoButton", &page, label::No, menu, "ExitSelection", std::string("no"));
}

// Fills Player, DummyPlanes and Specs in the order of kGarageTractors, so index 1 means Tractor2,
// Turntable2 and Specs2 alike. The models hang from the garage object in the world and the widgets
// from the canvas, so hiding the page does not hide the models.
void buildGaragePage(UiBuilder& ui, MainMenu& menu, platform::SceneObject& canvas,
                     platform::SceneObject& garage) {
    for (const GarageTractor& t : kGarageTractors) {
        menu.Player.push_back(
            &ui.model(t.model, &garage, "tractor", kGarageModelPosition, kTractorSize).object());
        menu.DummyPlanes.push_back(
            &ui.model(t.turntable, &garage, "prop", kGarageModelPosition, kTurntableSize).object());
        // The tractors share one position, as do their turntables, so they start hidden; with more
        // than one active they would stand inside each other.
        menu.Player.back()->setActive(false);
        menu.DummyPlanes.back()->setActive(false);
    }

    platform::SceneObject& page = ui.panel("VehicleSelectionPanel", &canvas);
    menu.VehicleSelectionPanel = &page;
    ui.text("Title", &page, "Garage", 32);
    // The garage's own camera, close on the turntable while the garage shows;
    // with it comes the hint on how to look the tractors over.
    platform::SceneObject& camera = ui.object("GarageCamera", &page);
    camera.setTag("MainCamera");
    camera.setPosition(kGarageCameraAt);
    camera.lookAt(kGarageCameraLooksAt);
    camera.addComponent<platform::Camera>();
    // Hangs from the canvas and not from the page, so closing the page does not hide it by itself.
    // The PlayerSelectionCamera added below holds the pointer to it.
    platform::SceneObject& hint = ui.panel("PlayerData", &canvas);
    ui.text("Hint", &hint, "< and > show the other tractors; their power and top speed are listed.");
    camera.addComponent<PlayerSelectionCamera>().PalyerData = &hint;
    menu.TotalCoins = &coinLabel(ui, &page);
    // Names count from 1 and the list from 0: the first pass makes "Specs1", which belongs to
    // "Tractor1".
    for (size_t i = 0; i < std::size(kGarageTractors); ++i) {
        platform::SceneObject& specs = ui.panel("Specs" + std::to_string(i + 1), &page);
        ui.text("Text", &specs, kGarageTractors[i].specs);
        menu.Specs.push_back(&specs);
    }
    // The first tractor is on display when the garage opens: only the right arrow shows.
    menu.left = &ui.button("PreviousTractorButton", &page, label::PreviousTractor, menu, "CarNumberDecrease")
                     .object();
    menu.left->setActive(false);
    menu.right =
        &ui.button("NextTractorButton", &page, label::NextTractor, menu, "CarNumberIncrease").object();

    menu.Lock = &ui.image("TractorLock", &page, "icon_lock", false).object();
    platform::SceneObject& priceTag = ui.panel("PriceTag", &page);
    menu.CarCoins = &ui.text("Price", &priceTag, "");
    // Select starts shown while the lock, Buy and the unlock-by-ad button start hidden, an opening
    // state that suits a tractor that can be picked at once.
    menu.SelectButton =
        &ui.button("SelectButton", &page, label::Select, menu, "PlayerSelection", std::string("select"))
             .object();
    menu.BuyButton = &ui.button("BuyButton", &page, label::Buy, menu, "BuyMethod").object();
    menu.BuyButton->setActive(false);
    menu.PlaneUnlockRewardBtn =
        &rewardButton(ui, "UnlockTractorButton", &page, label::UnlockTractor, menu, "CarRewardAd").object();
    menu.PlaneUnlockRewardBtn->setActive(false);
    rewardButton(ui, "FreeCoinsButton", &page, label::FreeCoins, menu, "CoinRewardBtn");
    ui.button("BackButton", &page, label::Back, menu, "PlayerSelection", std::string("backfromGarage"));

    // Both pop-ups are children of the page, so closing the garage also takes an open one off the
    // screen.
    menu.PopUpEnough = &ui.panel("NotEnoughCoinsPanel", &page);
    ui.text("Message", menu.PopUpEnough, "Not enough coins!");
    menu.PopUpSuccess = &ui.panel("PurchaseSuccessPanel", &page);
    ui.text("Message", menu.PopUpSuccess, "Tractor unlocked!");
}

void buildModePage(UiBuilder& ui, MainMenu& menu, platform::SceneObject& canvas) {
    platform::SceneObject& page = ui.panel("ModeSelectionPanel", &canvas);
    menu.ModeSelectionPanel = &page;
    ui.text("Title", &page, "Choose a mode", 32);
    menu.CoinsModeSelection = &coinLabel(ui, &page);
    // The modes have operations of their own and need no argument, unlike the commands sent
    // through MainMenuSelection.
    ui.button("CityModeButton", &page, label::CityMode, menu, "CityMode");
    ui.button("ParkingModeButton", &page, label::ParkingMode, menu, "ParkingMode");
    // The Back buttons of the mode, level, weather and settings pages share this operation, and
    // the string tells it which page is being left. The garage's Back goes through PlayerSelection
    // instead.
    ui.button("BackButton", &page, label::Back, menu, "MainMenuSelection",
              std::string("backfrommodeselection"));
}

void buildLevelList(UiBuilder& ui, MainMenu& menu, platform::SceneObject& canvas) {
    // A root object that starts hidden. It is not under the canvas, so it does not follow the
    // level page by itself; both LevelSelectPanel and the page's EnvironmentMenu are given a
    // pointer to it.
    platform::SceneObject& stage = ui.object("LevelStageBackdrop", nullptr, false);
    for (const Backdrop& b : kLevelStageBackdrop) {
        ui.model(b.name, &stage, b.mesh, b.position, b.size);
    }

    platform::SceneObject& page = ui.panel("LevelSelectionPanel", &canvas);
    menu.LevelSelectPanel = {&page, &stage};
    page.addComponent<EnvironmentMenu>().environment = &stage;
    ui.text("Title", &page, "Choose a level", 32);
    menu.CoinsLevelSelection = &coinLabel(ui, &page);

    auto& locks = page.addComponent<LevelUnlockSystem>();
    // Each pass adds one entry to each of the four lists, so index n - 1 is level n in all of
    // them: the button, lock, frame and animator of level 3 are at index 2. Skipping an entry in
    // one list would shift its later levels against the others.
    for (int n = 1; n <= kLevelCount; ++n) {
        std::string number = std::to_string(n);
        // Numbers are not padded: the last button is "Level10Button" and sends "Level10", so code
        // that takes the number from the argument has to allow for two digits.
        platform::Button& b = ui.button("Level" + number + "Button", &page, label::LevelPrefix + number, menu,
                                        "LevelsSelection", "Level" + number);
        locks.levelButtons.push_back(&b);
        locks.lockImages.push_back(&ui.image("Lock", &b.object(), "icon_lock").object());
        locks.selectedImages.push_back(&ui.image("Selected", &b.object(), "frame_selected", false).object());
        platform::Animator& pulse = b.object().addComponent<platform::Animator>();
        pulse.controller = "level_button_pulse";
        // Switched off so that no button pulses from the start; the pointer kept in `animators` is
        // there to turn it on for a single level.
        pulse.setEnabled(false);
        locks.animators.push_back(&pulse);
    }
    ui.button("BackButton", &page, label::Back, menu, "MainMenuSelection", std::string("backfromlevel"));
}

// Two behaviours share this page: the MainMenu takes the choice of a weather, and the
// weatherselection takes the unlock buttons. The latter is returned because the notice it needs is
// created after the pages, so the caller has to fill in that pointer.
weatherselection& buildWeatherPage(UiBuilder& ui, MainMenu& menu, platform::SceneObject& canvas) {
    platform::SceneObject& page = ui.panel("WeatherSelectionPanel", &canvas);
    menu.weatherselection = &page;
    auto& weather = page.addComponent<weatherselection>();
    ui.text("Title", &page, "Choose the weather", 32);
    menu.CoinsWeatherSelection = &coinLabel(ui, &page);

    // The weather last chosen is marked: the one the next level plays in unless another is picked.
    auto markChosen = [&](platform::Button& choice, const char* weatherName) {
        auto& mark = choice.object().addComponent<StoredChoiceMark>();
        mark.key = keys::Weather.name;
        mark.value = weatherName;
        // Every choice gets the same fallback. With differing ones, two buttons or none could
        // count as chosen while no weather is stored.
        mark.fallback = label::Day;
        mark.mark = &ui.image("Selected", &choice.object(), "frame_selected", false).object();
    };
    markChosen(ui.button("DayButton", &page, label::Day, menu, "WeatherSelection", std::string(label::Day)),
               label::Day);
    for (const PaidWeather& w : kPaidWeathers) {
        platform::Button& choice = ui.button(std::string(w.weather) + "Button", &page, w.weather, menu,
                                             "WeatherSelection", std::string(w.weather));
        markChosen(choice, w.weather);
        // A sibling of the choice button and not its child, so hiding the lock leaves the button
        // in place.
        platform::SceneObject& lock = ui.object(w.lock, &page);
        ui.image("LockImage", &lock, "icon_lock");
        lock.addComponent<LockCover>().covered = &choice;
        // Hangs from the lock, so hiding the lock removes the unlock button and the image
        // together, and LockCover then frees the choice beneath.
        rewardButton(ui, "UnlockButton", &lock, w.unlockLabel, weather, w.unlockOperation);
        weather.*w.lockField = &lock;
    }
    ui.button("BackButton", &page, label::Back, menu, "MainMenuSelection", std::string("backfromweather"));
    return weather;
}

void buildSettingsPage(UiBuilder& ui, MainMenu& menu, platform::SceneObject& canvas,
                       platform::AudioSource& music, platform::AudioSource& effects, FarmingMusic& player) {
    platform::SceneObject& page = ui.panel("SettingPanel", &canvas);
    menu.settingPanel = &page;
    auto& settings = page.addComponent<SettingManagerMenu>();
    ui.text("Title", &page, "Settings", 32);

    ui.text("SteeringTitle", &page, "Steering");
    for (const SteeringOption& o : kSteeringOptions) {
        platform::Button& b = ui.button(o.object, &page, o.label, settings, o.settingOperation);
        if (o.menuCommand) {
            // Added beside the handler the button already has, so one tap on the touch option runs
            // "Buttons" on the settings as well as MainMenuSelection with "Arrows".
            b.onClick.bind(menu, "MainMenuSelection", std::string(o.menuCommand));
        }
        // Button and highlight are added in the same pass, so they share an index: 0 is the wheel,
        // 1 the touch buttons and 2 tilt.
        settings.buttons.push_back(&b);
        settings.buttonImages.push_back(&ui.image("Highlight", &b.object(), "frame_selected"));
    }

    ui.text("MusicVolumeTitle", &page, "Music volume");
    // The slider starts from the volume the source has now, 0.8 as set in buildMainMenuScene(), so
    // that value must be set before this page is built.
    platform::Slider& musicVolume = ui.slider("MusicVolumeSlider", &page, 0.0f, 1.0f, music.volume);
    musicVolume.onValueChanged.bind(menu, "updatevolume");
    settings.targetAudioSource = &music;
    settings.volumeSlider = &musicVolume;
    ui.text("SoundVolumeTitle", &page, "Sound volume");
    settings.SFXtargetAudioSource = &effects;
    // Unlike the music slider, this one gets no listener here; the settings behaviour is handed
    // the slider together with the source it belongs to.
    settings.SFXvolumeSlider = &ui.slider("SoundVolumeSlider", &page, 0.0f, 1.0f, effects.volume);

    // The toggle's two faces: the one shown says what the music does now.
    platform::SceneObject& toggle = ui.object("MusicToggle", &page);
    menu.musicOn =
        &ui.button("MusicOnButton", &toggle, label::MusicOn, menu, "JustMusic", std::string("musicon"))
             .object();
    menu.musicOff =
        &ui.button("MusicOffButton", &toggle, label::MusicOff, menu, "JustMusic", std::string("musicoff"))
             .object();
    menu.musicOff->setActive(false);
    // Goes straight to the FarmingMusic, which is why this function needs the player as well as
    // the audio source.
    ui.button("NextTrackButton", &page, label::NextTrack, player, "NextTrack");
    ui.button("BackButton", &page, label::Back, menu, "MainMenuSelection", std::string("backfromsetting"));
}

// Makes one button per choice for a behaviour that has a SelectedPngs list and an operation taking
// an int. Object names count from 1 but arguments from 0: "Germany" is "Choice3" and sends 2, and
// its frame is at index 2 of SelectedPngs. The choices must be something std::size accepts, such
// as an array; a plain pointer would not compile.
template <class Row, class Choices>
void buildChoiceRow(UiBuilder& ui, platform::SceneObject& row, Row& behaviour, const Choices& choices,
                    const char* operation) {
    for (size_t i = 0; i < std::size(choices); ++i) {
        platform::Button& b = ui.button("Choice" + std::to_string(i + 1), &row, choices[i], behaviour,
                                        operation, static_cast<int>(i));
        // Nothing is chosen yet, which reads as the first choice.
        behaviour.SelectedPngs.push_back(
            &ui.image("Selected", &b.object(), "frame_selected", i == 0).object());
    }
}

void buildProfilePage(UiBuilder& ui, MainMenu& menu, platform::SceneObject& canvas) {
    // Whatever its object name suggests, this page holds the avatar and country choices and the
    // button that saves them.
    platform::SceneObject& page = ui.panel("PrivacyPanel", &canvas);
    menu.PrivacyPanel = &page;
    ui.text("Title", &page, "Your profile", 32);

    ui.text("AvatarTitle", &page, "Choose your avatar");
    platform::SceneObject& avatars = ui.object("AvatarRow", &page);
    buildChoiceRow(ui, avatars, avatars.addComponent<AvatarSelection>(), kAvatars, "ItemBtn");
    ui.text("CountryTitle", &page, "Choose your country");
    platform::SceneObject& countries = ui.object("CountryRow", &page);
    buildChoiceRow(ui, countries, countries.addComponent<CountrySelection>(), kCountries, "CountryBtn");

    // The menu's save step opens the main page behind a cover; the button
    // itself closes the profile page.
    platform::Button& save = ui.button("SaveButton", &page, label::Save, menu, "CountrySaveBtn");
    // The capture refers to the page object and not to the local name, so it stays valid after
    // this function returns, for as long as the page exists. The button is a child of that page.
    save.onClick.addListener([&page] { page.setActive(false); });
}

void buildCovers(UiBuilder& ui, MainMenu& menu, platform::SceneObject& canvas) {
    // These panels have to be made after the pages they hide. Among themselves, the ad panel
    // covers the loading panel, which covers this one.
    menu.AssetsLoad = &ui.panel("AssetsLoadPanel", &canvas);
    ui.text("Message", menu.AssetsLoad, "Loading...");

    menu.loadingPanel = &ui.panel("LoadingPanel", &canvas);
    ui.image("Background", menu.loadingPanel, "loading_background");
    ui.text("Message", menu.loadingPanel, "Loading...");
    // Runs from 0 to 1, so progress has to be given as a fraction and not as a percentage.
    menu.loadingBar = &ui.slider("LoadingBar", menu.loadingPanel, 0.0f, 1.0f, 0.0f);

    menu.AdPanel = &ui.panel("AdPanel", &canvas);
    ui.text("Message", menu.AdPanel, "Ad loading...");
}

void buildAlertPanel(UiBuilder& ui, platform::SceneObject& canvas) {
    // The behaviour sits on this holder and the visible panel is a child of it, so hiding the
    // panel does not deactivate the AlertMessage.
    platform::SceneObject& holder = ui.object("AlertMessage", &canvas);
    auto& alert = holder.addComponent<AlertMessage>();
    // Needs the RectSize that buildMainMenuScene() adds to the canvas before any page is built.
    alert.canvasRect = canvas.getComponent<platform::RectSize>();

    platform::SceneObject& panel = ui.panel("AlertPanel", &holder);
    alert.alertPanel = &panel;
    platform::SceneObject& titleBox = ui.object("TitleBox", &panel);
    alert.titleText = &ui.text("Title", &titleBox, "", 24);
    platform::SceneObject& box = ui.object("DialogueBox", &panel);
    // Four fifths of the canvas width: 1920 * 0.8 = 1536 wide and 200 high.
    alert.dialogueBoxRect = &box.addComponent<platform::RectSize>(kCanvasWidth * 0.8f, 200.0f);
    alert.messageText = &ui.text("Message", &box, "");
    // These three buttons are made without a target or operation, since what an answer does
    // depends on the alert being shown; the AlertMessage gets pointers to them.
    alert.yesButton = &ui.button("YesButton", &panel, label::Yes);
    alert.noButton = &ui.button("NoButton", &panel, label::No);
    alert.okayButton = &ui.button("OkButton", &panel, label::Ok);
}

} // namespace

void buildMainMenuScene(platform::Scene& scene) {
    UiBuilder ui(scene);

    ui.object("MenuCamera", nullptr).addComponent<platform::Camera>();
    platform::SceneObject& garage = ui.object("Garage", nullptr);
    ui.model("GarageFloor", &garage, "ground", {0, 0, 6}, {16, 0.1f, 14});
    ui.model("GarageBuilding", &garage, "building", {0, 0, 14}, {18, 7, 2});

    platform::SceneObject& sounds = ui.object("MenuAudio", nullptr);
    platform::SceneObject& musicObject = ui.object("MenuMusic", &sounds);
    auto& music = musicObject.addComponent<platform::AudioSource>();
    music.loop = true;
    music.volume = 0.8f;
    // The source itself is given no clip here; the FarmingMusic beside it holds the list of
    // tracks.
    auto& player = musicObject.addComponent<FarmingMusic>();
    player.musicClips = kMenuMusic;
    auto& tap = ui.object("TapSound", &sounds).addComponent<platform::AudioSource>();
    tap.clip = "button_tap";
    auto& stored = sounds.addComponent<StoredVolumes>();
    // Lists hold the sources by kind, so a new sound has to be added to the one whose stored
    // volume it should follow.
    stored.musicSources = {&music};
    stored.effectSources = {&tap};

    auto& menu = ui.object("MainMenu", nullptr).addComponent<MainMenu>();
    // The menu gets the object that carries the music, but for the tap sound the AudioSource
    // itself.
    menu.musicSource = &musicObject;
    menu.BtnTapSound = &tap;

    // Pages are drawn in creation order: later ones cover earlier ones.
    platform::SceneObject& canvas = ui.object("MenuCanvas", nullptr);
    canvas.addComponent<platform::RectSize>(kCanvasWidth, kCanvasHeight);
    buildMainPage(ui, menu, canvas);
    buildSettingsPage(ui, menu, canvas, music, tap, player);
    buildExitPage(ui, menu, canvas);
    buildGaragePage(ui, menu, canvas, garage);
    buildModePage(ui, menu, canvas);
    buildLevelList(ui, menu, canvas);
    weatherselection& weather = buildWeatherPage(ui, menu, canvas);
    buildProfilePage(ui, menu, canvas);
    // One notice serves the garage and the weather page.
    platform::SceneObject& adsNotAvailable = ui.panel("AdsNotAvailablePanel", &canvas);
    ui.text("Message", &adsNotAvailable, "No ad is available right now. Please try again later.");
    // Made after the garage and weather pages, so the notice lies over either of them, yet before
    // the covers and the alert, which can still cover it.
    menu.ADSNOTAVAILABLE = &adsNotAvailable;
    weather.ADSNOTAVAILABLE = &adsNotAvailable;
    buildCovers(ui, menu, canvas);
    buildAlertPanel(ui, canvas);
}

} // namespace fw
