/*
 * Walks the local consent service through its flow: update the consent info, show the form if
 * required, then ask whether ads may be requested. Answers arrive through callbacks in later
 * frames, so the fixture turns each call into an error code after running the clock. The answer
 * the player would give comes from the settings, which have to be set before the call that uses
 * them.
 */
#include <memory>
#include <optional>

#include "LocalServiceFixture.h"
#include "services/consent/LocalConsentService.h"
#include "services/core/ServiceState.h"

using namespace Services;

namespace {

// Update and Form wrap the two steps of the normal flow, and Answer does the waiting for both. A
// result of 0 means the callback came without an error, which differs from nullopt, where it never
// came.
class ConsentServiceTest : public LocalServiceFixture {
  protected:
    // Runs one call and the frames it needs; the error code (0 = none), or nullopt when no answer came.
    template <class Call>
    std::optional<int> Answer(Call call, double seconds = 2.0) {
        // The callback writes into this local, so seconds must be long enough for the answer to
        // arrive before the function returns.
        std::optional<int> code;
        call([&](const ServiceError* e) { code = e ? e->code : 0; });
        EXPECT_FALSE(code.has_value()) << "answers never come inside the call";
        Seconds(seconds);
        return code;
    }
    std::optional<int> Update(ConsentService& c) {
        return Answer([&](ConsentService::Done d) { c.RequestConsentInfoUpdate({}, std::move(d)); });
    }
    std::optional<int> Form(ConsentService& c) {
        return Answer([&](ConsentService::Done d) { c.LoadAndShowConsentFormIfRequired(std::move(d)); });
    }
};

TEST_F(ConsentServiceTest, AcceptedConsentAllowsAdsAndIsRememberedNextRun) {
    auto consent = std::make_unique<LocalConsentService>();
    EXPECT_FALSE(consent->CanRequestAds());
    EXPECT_EQ(Update(*consent), 0);
    // The update only finds out that consent is needed; ads stay off until the form is answered.
    EXPECT_EQ(consent->Status(), ConsentStatus::Required);
    EXPECT_FALSE(consent->CanRequestAds());
    EXPECT_EQ(consent->PrivacyOptionsRequirementStatus(), PrivacyOptionsRequirement::Required);

    EXPECT_EQ(Form(*consent), 0);
    EXPECT_EQ(consent->Status(), ConsentStatus::Obtained);
    EXPECT_TRUE(consent->CanRequestAds());

    // The next run: ads may be requested before any update, and the form is not shown again.
    consent.reset();
    ServiceState::Reload();
    // With deny set, a form shown again would turn ads off. CanRequestAds staying true below thus
    // proves that the stored answer was used.
    Set("consent", "answer", "deny");
    consent = std::make_unique<LocalConsentService>();
    EXPECT_TRUE(consent->CanRequestAds());
    EXPECT_EQ(Update(*consent), 0);
    // Only 0.05 s is allowed here instead of the default 2, so the answer has to come almost at
    // once.
    EXPECT_EQ(Answer([&](ConsentService::Done d) { consent->LoadAndShowConsentFormIfRequired(std::move(d)); },
                     0.05),
              0);
    EXPECT_TRUE(consent->CanRequestAds());
}

TEST_F(ConsentServiceTest, DeniedConsentKeepsAdsOffUntilThePrivacyOptionsAllowThem) {
    Set("consent", "answer", "deny");
    Set("consent", "privacyAnswer", "accept");
    LocalConsentService consent;
    EXPECT_EQ(Update(consent), 0);
    EXPECT_EQ(Form(consent), 0);
    // Obtained means the player has answered, not agreed; only CanRequestAds tells the two apart.
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    EXPECT_FALSE(consent.CanRequestAds());

    // This form takes its answer from privacyAnswer, so it can replace the earlier denial.
    EXPECT_EQ(Answer([&](ConsentService::Done d) { consent.ShowPrivacyOptionsForm(std::move(d)); }), 0);
    EXPECT_TRUE(consent.CanRequestAds());
}

TEST_F(ConsentServiceTest, FailuresAnswerWithAnErrorAndAllowNothing) {
    struct Case {
        const char* name;
        const char* setting;  // flag turned on, or "" for none
        bool update;          // run the update before the form
        int updateError, formError;
    };
    // A failed update counts as no update: the form then gives 2004, the same code as when no
    // update was run. The -1 is never compared, because that case skips the update.
    const Case cases[] = {
        {"update fails", "updateFails", true, 2001, 2004},
        {"form fails", "formFails", true, 0, 2002},
        {"form before any update", "", false, -1, 2004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the flag of the previous case, which would otherwise still be on in this one.
        ServiceSettings::Reset();
        if (*c.setting) Set("consent", c.setting, true);
        LocalConsentService consent;
        if (c.update) {
            EXPECT_EQ(Update(consent), c.updateError);
        }
        EXPECT_EQ(Form(consent), c.formError);
        EXPECT_FALSE(consent.CanRequestAds());
    }
}

TEST_F(ConsentServiceTest, WhereNoConsentIsNeededAdsAreAllowedAndThereAreNoPrivacyOptions) {
    Set("consent", "required", false);
    LocalConsentService consent;
    EXPECT_EQ(Update(consent), 0);
    EXPECT_EQ(consent.Status(), ConsentStatus::NotRequired);
    EXPECT_TRUE(consent.CanRequestAds());
    // Succeeds without showing anything, so callers can run the same two steps whether or not
    // consent is needed.
    EXPECT_EQ(Form(consent), 0);
    EXPECT_FALSE(consent.IsFormShowing());
    EXPECT_EQ(consent.PrivacyOptionsRequirementStatus(), PrivacyOptionsRequirement::NotRequired);
    // Asking for the privacy form where none exists is answered with an error rather than silence.
    EXPECT_EQ(Answer([&](ConsentService::Done d) { consent.ShowPrivacyOptionsForm(std::move(d)); }), 2005);
}

}  // namespace
