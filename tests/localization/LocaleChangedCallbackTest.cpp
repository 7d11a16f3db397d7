// The locale-changed list: no duplicates, no empty entries, and a walk that
// survives callbacks changing the list.
#include <string>
#include <vector>

#include "tests/localization/LocalizationFixture.h"

namespace {

using TARN::Localization::LocaleChangedCallback;
using TARN::Localization::LocalizationManager;

// Callback() binds the object's address, so a Listener must stay in place and outlive its entry in
// the list. Two calls on one object must compare equal, since removal is done with a freshly made
// callback.
struct Listener {
    std::vector<std::string>* log = nullptr;
    std::string name;
    std::function<void()> extra;
    void OnLocaleChanged() {
        log->push_back(name);
        if (extra) extra();
    }
    LocaleChangedCallback Callback() { return LocaleChangedCallback::Of(this, &Listener::OnLocaleChanged); }
};

class LocaleChangedCallbackTest : public LocalizationFixture {
protected:
    // The list is static and outlives the test, so entries pointing at these members are taken out
    // before the members are destroyed. Removing one that was not added is ignored.
    void TearDown() override {
        for (Listener* l : {&a, &b, &c, &late})
            LocalizationManager::RemoveLocaleChangedCallback(l->Callback());
        LocalizationFixture::TearDown();
    }
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"}, late{&log, "late"};
};

// Two locale sets with a listed once give two log entries; a second listing would give four. The
// count is compared with its starting value, because the list may already hold other callbacks.
TEST_F(LocaleChangedCallbackTest, TheSameCallbackIsListedOnceAndEmptyOrUnknownOnesAreIgnored) {
    const std::size_t before = LocalizationManager::LocaleChangedCallbackCount();
    LocalizationManager::AddLocaleChangedCallback(a.Callback());
    LocalizationManager::AddLocaleChangedCallback(a.Callback());
    LocalizationManager::AddLocaleChangedCallback(LocaleChangedCallback{});
    LocalizationManager::RemoveLocaleChangedCallback(b.Callback());
    EXPECT_EQ(LocalizationManager::LocaleChangedCallbackCount(), before + 1);

    // Setting the locale it already holds still runs every callback.
    TARN::Settings::TARNStyles* styles = UseFixtureStyles();
    styles->SetCurrentLocale(styles->DefaultLocale());
    styles->SetCurrentLocale(styles->DefaultLocale());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
}

// In the first walk a still lets b run after removing itself, c is gone before its turn, and late
// waits for the next walk. In the second, b removes the absent c and adds late again; both are
// ignored, leaving "b", "late".
TEST_F(LocaleChangedCallbackTest, CallbacksThatChangeTheListDuringTheWalk) {
    // a removes itself, b removes c (listed after it) and adds late.
    a.extra = [this] { LocalizationManager::RemoveLocaleChangedCallback(a.Callback()); };
    b.extra = [this] {
        LocalizationManager::RemoveLocaleChangedCallback(c.Callback());
        LocalizationManager::AddLocaleChangedCallback(late.Callback());
    };
    for (Listener* l : {&a, &b, &c}) LocalizationManager::AddLocaleChangedCallback(l->Callback());

    LocalizationManager::InvokeLocaleChangedCallbacks();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    LocalizationManager::InvokeLocaleChangedCallbacks();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "late"}));
}

}  // namespace
