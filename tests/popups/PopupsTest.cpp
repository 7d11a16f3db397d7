// The web-error and message popups as the data layer uses them.
#include <fstream>
#include <string>

#include "core/config/Configs.h"
#include "data/environment/ConfigApp.h"
#include "popups/Popup_GenericMessage.h"
#include "popups/Popup_GenericWebError.h"
#include "tests/popups/PopupFixture.h"
#include "tests/support/TempFolder.h"

using TARN::API::Transport::TARNWebResult;
using TARN::API::Transport::TransferResult;
using TARN::Popups::GenericMessageData;
using TARN::Popups::Popup_GenericMessage;
using TARN::Popups::Popup_GenericWebError;

namespace {

// Builds a finished GET result by hand. Address and message are fixed, and the expected texts in
// the tests below are made of them; only kind, code and body vary.
TARNWebResult<> Failed(TransferResult kind, std::int64_t code, std::string body = {}) {
    return TARNWebResult<>("http://127.0.0.1:9/profile/s1", kind, code, "GET", std::move(body),
                           "server said no");
}

// Loads AppSettings.json naming `environment` into the settings registry.
void LoadAppEnvironment(const std::string& environment) {
    // The settings file is needed only while it is loaded, so it gets a folder of its own and the
    // content variable points there for the length of this call.
    TestSupport::TempFolder content;
    std::filesystem::create_directories(content / "Configs");
    std::ofstream(content / "Configs" / "AppSettings.json")
        << R"({"className": "QEL.AI.Training.Config.ConfigApp", "apiEnvironment": ")" << environment
        << R"("})";
    // Copied into a string because setenv can invalidate the pointer that getenv returned.
    // PopupFixture's SetUp has given the variable a value before a test gets here.
    const std::string previous = std::getenv("TARN_CONTENT_DIR") ? std::getenv("TARN_CONTENT_DIR") : "";
    setenv("TARN_CONTENT_DIR", content.Path().c_str(), 1);
    QEL::AI::Training::Config::Configs::LoadFromFile<QEL::AI::Training::Config::ConfigApp>(
        "AppSettings.json");
    setenv("TARN_CONTENT_DIR", previous.c_str(), 1);
}

}  // namespace

TEST_F(PopupFixture, WebErrorTextAndButtonsByKind) {
    struct Case {
        TransferResult kind;
        std::int64_t code;
        bool retry;
        // A pointer to the popup's key field, not a copied text, so the expected key is read from
        // the very popup under test.
        std::string Popup_GenericWebError::*key;  // null: template text kept
        std::vector<std::string> params;
    };
    // Only a connection error offers a retry, and the close button is its exact opposite. The
    // parameters go from the message alone to request, code and message for a protocol error.
    const Case cases[] = {
        {TransferResult::ConnectionError,
         0,
         true,
         &Popup_GenericWebError::connectionErrorKey,
         {"server said no"}},
        {TransferResult::ProtocolError,
         404,
         false,
         &Popup_GenericWebError::protocolErrorKey,
         {"[GET] http://127.0.0.1:9/profile/s1", "404", "server said no"}},
        {TransferResult::DataProcessingError,
         200,
         false,
         &Popup_GenericWebError::dataProcessingErrorKey,
         {"server said no"}},
        {TransferResult::Success, 200, false, nullptr, {}},
    };
    for (const auto& c : cases) {
        auto* popup = popups->Show<Popup_GenericWebError>();
        popup->Setup(Failed(c.kind, c.code), {}, {});
        EXPECT_EQ(popup->retryButtonActive, c.retry) << static_cast<int>(c.kind);
        EXPECT_EQ(popup->closeButtonActive, !c.retry);
        EXPECT_EQ(popup->contentTextKey, c.key ? popup->*c.key : std::string()) << static_cast<int>(c.kind);
        EXPECT_EQ(popup->contentTextParams, c.params);
        // A web error still on top would be reused by the next Show. Closing it gives each row a
        // fresh popup, which the Success row needs to find no key and no parameters.
        popup->Hide(false);
    }

    auto* popup = popups->Show<Popup_GenericWebError>();
    // 7 is none of the four kinds in the table, so the lookup throws. It is not a connection error
    // either, which is why retry is already off and close on.
    EXPECT_THROW(popup->Setup(Failed(static_cast<TransferResult>(7), 0), {}, {}), std::out_of_range);
    EXPECT_FALSE(popup->retryButtonActive) << "buttons are set before the kind is refused";
    EXPECT_TRUE(popup->closeButtonActive);
}

TEST_F(PopupFixture, WebErrorShowsTheMaskedBodyOnlyInDev) {
    const std::string body = R"({"deviceId":"d1","secretHash":"s3cret"})";
    // The comparison is case-sensitive: only DEV in capitals shows the body, and dev is treated
    // like any other environment.
    for (const char* environment : {"DEV", "dev"}) {
        LoadAppEnvironment(environment);
        auto* popup = popups->Show<Popup_GenericWebError>();
        popup->Setup(Failed(TransferResult::ConnectionError, 0, body), {}, {});
        const std::string& detail = popup->contentTextParams.at(0);
        if (std::string(environment) == "DEV") {
            // In DEV the message is followed by a line break and then the body, where the device
            // id stays readable and the secret hash is masked.
            EXPECT_NE(detail.find("server said no\n"), std::string::npos) << detail;
            EXPECT_NE(detail.find("d1"), std::string::npos) << detail;
        } else {
            EXPECT_EQ(detail, "server said no");
        }
        EXPECT_EQ(detail.find("s3cret"), std::string::npos) << "secrets never reach the screen";
        popup->Hide(false);
    }
}

TEST_F(PopupFixture, WebErrorRetryAndCancelAreExclusive) {
    int cancels = 0, retries = 0;
    auto* popup = popups->Show<Popup_GenericWebError>();
    popup->Setup(
        Failed(TransferResult::ConnectionError, 0), [&] { ++cancels; }, [&] { ++retries; });
    // Setup takes the cancel action first and the retry action second. Retry closes the popup, and
    // that close must not count as a cancel.
    popup->OnRetryButtonClicked();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(popups->Top(), nullptr);

    // Without a retry action the button still just closes, without cancelling.
    popup = popups->Show<Popup_GenericWebError>();
    popup->Setup(Failed(TransferResult::ConnectionError, 0), [&] { ++cancels; }, {});
    popup->OnRetryButtonClicked();
    EXPECT_EQ(cancels, 0);

    popup = popups->Show<Popup_GenericWebError>();
    popup->Setup(
        Failed(TransferResult::ProtocolError, 500), [&] { ++cancels; }, [&] { ++retries; });
    // Closing by a click on the dimmer counts as a cancel, so cancels goes from 0 to 1 while
    // retries stays at the 1 from the first popup.
    popups->OnBackgroundImagePointerDown();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(retries, 1);
}

TEST_F(PopupFixture, MessagePopupReadsItsPayload) {
    GenericMessageData data;
    data.titleTextKey = "Title/Key";
    data.showCloseButton = true;
    data.preventClosing = true;
    int confirms = 0;
    data.onConfirmButtonClicked = [&] { ++confirms; };
    // The payload is read during Show: the checks follow at once, with no frame in between.
    auto* popup = popups->Show<Popup_GenericMessage>(data);
    EXPECT_EQ(popup->titleTextKey, "Title/Key");
    EXPECT_FALSE(popup->bodyTextVisible) << "an empty body key hides the body";
    EXPECT_TRUE(popup->closeButtonVisible);
    EXPECT_EQ(popup->confirmButtonTextKey, "Popups/Message/Confirm") << "empty key keeps the caption";

    // preventClosing makes CloseTop do nothing. Confirm then runs its action and leaves the popup
    // open, and only its own close button takes it off the stack, in spite of the flag.
    popups->CloseTop(true);
    popup->OnConfirmButtonClicked();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(popups->Top(), popup) << "only the popup's own buttons close it; the action decides";
    popup->OnCloseButtonClicked();
    EXPECT_EQ(popups->Top(), nullptr);

    // A plain string is taken as the text itself and not as a text key, and the title keeps the
    // template's key.
    auto* plain = popups->Show<Popup_GenericMessage>(std::string("Could not find Global Season"));
    EXPECT_EQ(plain->bodyLiteralText, "Could not find Global Season");
    EXPECT_EQ(plain->titleTextKey, "Popups/Message/Title");
    plain->OnConfirmButtonClicked();
    EXPECT_EQ(popups->Top(), nullptr) << "without an action, confirm closes";

    // An int is neither message data nor a string, so the payload is ignored without an error.
    auto* other = popups->Show<Popup_GenericMessage>(42);
    EXPECT_EQ(other->bodyTextKey, "Popups/Message/Body") << "anything else leaves the template";
}

TEST_F(PopupFixture, EveryCallerOfTheSharedWebErrorKeepsItsOwnActions) {
    std::string log;
    auto* popup = popups->Show<Popup_GenericWebError>();
    popup->Setup(
        Failed(TransferResult::ConnectionError, 0), [&] { log += "cancel1 "; }, [&] { log += "retry1 "; });
    auto* again = popups->Show<Popup_GenericWebError>();
    ASSERT_EQ(again, popup) << "a failure while one is on top reuses it";
    // The second Setup adds its actions to the first pair instead of replacing them, so one click
    // runs both retries in the order they were set up.
    again->Setup(
        Failed(TransferResult::ConnectionError, 0), [&] { log += "cancel2 "; }, [&] { log += "retry2 "; });
    popup->OnRetryButtonClicked();
    EXPECT_EQ(log, "retry1 retry2 ");

    log.clear();
    popup = popups->Show<Popup_GenericWebError>();
    popup->Setup(Failed(TransferResult::ConnectionError, 0), [&] { log += "cancel1 "; }, {});
    // The first failure allowed a retry, but this one is a protocol error and switches the button
    // off for both callers. Its parameters are request, code and message, so index 1 holds 503.
    popups->Show<Popup_GenericWebError>()->Setup(
        Failed(TransferResult::ProtocolError, 503), [&] { log += "cancel2 "; }, [&] { log += "retry2 "; });
    EXPECT_FALSE(popup->retryButtonActive) << "the latest failure decides the buttons";
    EXPECT_EQ(popup->contentTextParams.at(1), "503");
    // One close cancels for every caller that set the popup up: cancel1, then cancel2.
    popups->OnBackgroundImagePointerDown();
    EXPECT_EQ(log, "cancel1 cancel2 ");
}

TEST_F(PopupFixture, TextsFromTheServerAreShownAsTyped) {
    auto* message = popups->Show<Popup_GenericMessage>(std::string("Team <b>Reds</b> not found"));
    ASSERT_NE(message->BodyPlainText(), nullptr) << "made from its template";
    // With rich text off the tags stay visible characters, so a name containing markup cannot
    // change how the message looks.
    Engine::UI::Text* body = message->BodyPlainText()->GetTextRenderer();
    EXPECT_FALSE(body->GetRichText());
    EXPECT_EQ(body->GetText(), "Team <b>Reds</b> not found");
    // Literal text has a text object of its own; the one driven by a key is switched off so that
    // the two do not show together.
    EXPECT_FALSE(message->BodyText()->GetGameObject()->ActiveSelf());

    auto* error = popups->Show<Popup_GenericWebError>();
    error->Setup(Failed(TransferResult::DataProcessingError, 200, {}), {}, {});
    ASSERT_NE(error->ContentText(), nullptr);
    EXPECT_FALSE(error->ContentText()->GetTextRenderer()->GetRichText());
    // The server's message goes in as a parameter of the localized text, so the renderer's rich
    // text has to be off here as well.
    EXPECT_EQ(error->ContentText()->GetParameters(), std::vector<std::string>{"server said no"});
    // Checks the real button objects, where the earlier tests looked only at the popup's flags.
    EXPECT_TRUE(error->CloseButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(error->RetryButton()->GetGameObject()->ActiveSelf());
}
