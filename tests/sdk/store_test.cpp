// The stand-in store: its sheet, payments that go through or not, answers on
// later frames, the ledger that outlives a game stopped mid-purchase, restores,
// and the settings file.
#include "sdk/store.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/data_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/device.hpp"
#include "support/log_warnings.hpp"
#include "support/test_engine.hpp"

namespace {

using namespace sdk::store;

// The tests wait just past or just short of these delays: 0.6 s for the sheet, and 0.9 s or 1.1 s
// for a payment or a restore. Changing a delay here means changing those waits.
StoreSettings TwoProducts() {
    StoreSettings s;
    s.sheetSeconds = 0.5;
    s.paymentSeconds = 1.0;
    s.restoreSeconds = 1.0;
    // The two products cover both kinds: coins are used up and can be bought again, while a
    // product marked once is kept after it is settled.
    s.products = {{.id = "coins.pouch", .title = "A POUCH OF COINS", .price = "$4.99"},
                  {.id = "no.ads", .title = "NO ADS", .price = "$2.99", .once = true}};
    return s;
}

class StoreTest : public ::testing::Test {
  public:
    // Public, like the members below, because the table of cases reaches them through a StoreTest
    // reference. A test class derives from this one and could not use protected members that way.
    explicit StoreTest(bool network = true, std::string ledger = {}) {
        engine::DeviceOverrides device;
        device.networkReachable = network;
        engine->AddService(std::make_unique<engine::Device>(device));
        // The engine owns the store; the fixture keeps only a plain pointer to it, valid as long
        // as the engine lives.
        store = &engine->AddService(std::make_unique<Store>(*engine, TwoProducts(), 1, ledger));
    }
    // Asks for a product and keeps the answer.
    void Buy(const std::string& product) {
        // Counts the answers as well as keeping the last one, so a test can tell a missing or
        // repeated answer from the right one.
        store->Purchase(product, [this](const PurchaseResult& r) {
            ++answers;
            last = r;
        });
    }

    testing_support::TestEngine engine;
    Store* store = nullptr;
    int answers = 0;
    std::optional<PurchaseResult> last;
};

TEST_F(StoreTest, AConfirmedPaymentIsWrittenDownThenAnsweredAndSettledByTheGame) {
    engine::Time::SetTimeScale(0.0f);  // the store runs on real time
    Buy("coins.pouch");
    EXPECT_EQ(store->sheet(), nullptr) << "the sheet takes a moment";
    engine.RunSeconds(0.6);
    ASSERT_NE(store->sheet(), nullptr);
    EXPECT_EQ(store->sheet()->price, "$4.99");
    store->Confirm();
    EXPECT_TRUE(store->paying());
    store->Cancel();  // too late: the payment is under way
    // The payment takes 1.0 s: at 0.9 s there must be no answer, and the 0.2 s that follow take it
    // past the end.
    engine.RunSeconds(0.9);
    EXPECT_EQ(answers, 0);
    engine.RunSeconds(0.2);
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(last->outcome, Outcome::Bought);
    EXPECT_EQ(last->payment.productId, "coins.pouch");
    EXPECT_EQ(store->sheet(), nullptr);
    ASSERT_EQ(store->ledger().unsettled().size(), 1u) << "until the game has granted it";
    // Settling is a separate step for the game to take after granting the product. Until then the
    // payment stays in the ledger, so a stop in between does not lose it.
    store->Settle(last->payment);
    EXPECT_TRUE(store->ledger().unsettled().empty());
    EXPECT_FALSE(store->ledger().Owns("coins.pouch")) << "coins are used up";

    // The next payment has a later token; a product bought once is kept.
    const int64_t first = last->payment.token;
    Buy("no.ads");
    engine.RunSeconds(0.6);
    store->Confirm();
    engine.RunSeconds(1.1);
    EXPECT_GT(last->payment.token, first);
    store->Settle(last->payment);
    EXPECT_TRUE(store->ledger().Owns("no.ads"));
    // The scale is set through a static call and not on the fixture's engine, so it is put back
    // for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(StoreTest, EveryWayAPurchaseEndsWithoutAPayment) {
    struct Case {
        const char* name;
        std::function<void(StoreTest&)> act;
        Outcome outcome;
    };
    // Each case carries the purchase to the point where it is bound to end without a payment; the
    // loop below then waits for the answer and makes the shared checks.
    const Case cases[] = {
        {"cancel",
         [](StoreTest& t) {
             t.Buy("coins.pouch");
             t.engine.RunSeconds(0.6);
             t.store->Cancel();
         },
         Outcome::Cancelled},
        {"declined",
         [](StoreTest& t) {
             t.store->SetPaymentMode(PaymentMode::Never);
             t.Buy("coins.pouch");
             t.engine.RunSeconds(0.6);
             t.store->Confirm();
         },
         Outcome::Declined},
        {"unknown product", [](StoreTest& t) { t.Buy("coins.mountain"); }, Outcome::Unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers = 0;
        // The cases share one store, and the declined case leaves it on Never. Setting the mode
        // and the count again makes each case independent of the one before.
        store->SetPaymentMode(PaymentMode::Always);
        c.act(*this);
        // Long enough for the slowest case, the declined one, whose answer comes 1.0 s after
        // Confirm().
        engine.RunSeconds(1.5);
        EXPECT_EQ(answers, 1);
        // The last answer is not cleared between cases, but the count of one shows that it was
        // written in this case.
        EXPECT_EQ(last->outcome, c.outcome);
        EXPECT_EQ(store->sheet(), nullptr);
        EXPECT_TRUE(store->ledger().unsettled().empty());
    }
}

TEST_F(StoreTest, APurchaseUnderWayRefusesASecondAndAProductKeptIsNotSoldAgain) {
    Buy("coins.pouch");
    // Asked for before the first purchase even has its sheet: a purchase is under way from the
    // call on, not from the sheet. The one answer heard by 0.6 s is this refusal.
    Buy("no.ads");
    engine.RunSeconds(0.6);
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(last->outcome, Outcome::Unavailable);
    ASSERT_NE(store->sheet(), nullptr);
    EXPECT_EQ(store->sheet()->id, "coins.pouch") << "the first goes on";
    store->Cancel();
    // Lets the cancelled purchase give its answer before the next one is asked for.
    engine.RunSeconds(0.1);

    Buy("no.ads");
    engine.RunSeconds(0.6);
    store->Confirm();
    engine.RunSeconds(1.1);
    // Settling is what records the product as owned, so the next purchase depends on it.
    store->Settle(last->payment);
    Buy("no.ads");
    engine.RunSeconds(0.6);
    EXPECT_EQ(last->outcome, Outcome::AlreadyOwned);
    EXPECT_EQ(store->sheet(), nullptr) << "no sheet, no second payment";
}

TEST_F(StoreTest, ARestoreListsTheProductsKept) {
    Buy("no.ads");
    engine.RunSeconds(0.6);
    store->Confirm();
    engine.RunSeconds(1.1);
    // Without this step the payment would still be unsettled and the product not yet among those
    // owned.
    store->Settle(last->payment);
    std::optional<RestoreResult> restored;
    store->Restore([&](const RestoreResult& r) { restored = r; });
    // A restore takes 1.0 s here, so nothing may have arrived at 0.9 s, and the answer must be
    // there at 1.1 s.
    engine.RunSeconds(0.9);
    EXPECT_FALSE(restored);
    engine.RunSeconds(0.2);
    ASSERT_TRUE(restored);
    EXPECT_TRUE(restored->reached);
    EXPECT_EQ(restored->owned, std::vector<std::string>{"no.ads"});
}

class OfflineStoreTest : public StoreTest {
  protected:
    OfflineStoreTest() : StoreTest(false) {}
};

TEST_F(OfflineStoreTest, WithoutANetworkNothingIsSoldOrRestored) {
    Buy("coins.pouch");
    std::optional<RestoreResult> restored;
    store->Restore([&](const RestoreResult& r) { restored = r; });
    engine.RunSeconds(0.4);
    EXPECT_EQ(store->sheet(), nullptr);
    // By now 1.4 s have passed, more than the sheet or the restore takes, so both answers are in.
    engine.RunSeconds(1.0);
    ASSERT_EQ(answers, 1);
    EXPECT_EQ(last->outcome, Outcome::Unavailable);
    ASSERT_TRUE(restored);
    // Tells a store that could not be reached from one that was reached and had nothing to
    // restore.
    EXPECT_FALSE(restored->reached);
}

TEST(StoreLedgerTest, APaymentOutlivesTheGameUntilSettledAndTokensNeverComeBack) {
    testing_support::TempDir dir;
    const std::string path = dir.File("store-account.txt");
    int64_t settled = 0;
    {
        StoreLedger ledger(path);
        settled = ledger.Take("no.ads").token;
        // The second argument says whether the product is kept: true makes it owned, while false,
        // used further down for the coins, only closes the payment.
        ledger.Settle(settled, true);
        ledger.Take("coins.pouch");  // the game stops before granting it
    }
    // The first ledger was destroyed at the end of the block, so what this one knows can only come
    // from the file.
    StoreLedger again(path);
    ASSERT_EQ(again.unsettled().size(), 1u);
    EXPECT_EQ(again.unsettled()[0].productId, "coins.pouch");
    EXPECT_TRUE(again.Owns("no.ads"));
    const int64_t pending = again.unsettled()[0].token;
    again.Settle(pending, false);
    // A third ledger reads the file again. No unsettled payment is left to show which tokens were
    // used, so the next token must itself have been saved.
    EXPECT_GT(StoreLedger(path).Take("coins.pouch").token, pending)
        << "a settled payment's token is never given again";
}

TEST(StoreLedgerTest, ALineItCannotReadIsLeftOutWithAWarningAndTheRestKept) {
    testing_support::TempDir dir;
    const std::string path = dir.File("store-account.txt");
    // The stream is a temporary and closes at the end of this statement, so the text is in the
    // file before the ledger opens it.
    std::ofstream(path)
        << "next 9\npaid x coins.pouch\nowned no.ads\ngarbage\npaid 4 coins.chest\n";
    // Lets warnings through while the ledger reads its file. The capture covers only that reading,
    // and the level is set to Error again afterwards.
    engine::Log::SetMinimumLevel(engine::Log::Level::Warn);
    ::testing::internal::CaptureStderr();
    StoreLedger ledger(path);
    const std::string log = ::testing::internal::GetCapturedStderr();
    engine::Log::SetMinimumLevel(engine::Log::Level::Error);
    // The two are the payment whose token is x, not a number, and the line garbage. The good lines
    // between and after them must still be read.
    EXPECT_EQ(testing_support::CountWarnings(log), 2) << log;
    EXPECT_TRUE(ledger.Owns("no.ads"));
    ASSERT_EQ(ledger.unsettled().size(), 1u);
    EXPECT_EQ(ledger.unsettled()[0].token, 4);
    // The token comes from the line next 9, not from counting on from the pending payment 4, which
    // would give 5.
    EXPECT_EQ(ledger.Take("coins.pouch").token, 9);
}

TEST(StoreSettingsTest, TheFileSetsTheStoreAndABadValueNamesItsLine) {
    const StoreSettingsResult good = ReadStoreSettings(toml::parse(R"(
[payments]
mode = "random"
declineProbability = 0.5
[account]
test = false
[[product]]
id = "a"
title = "A"
price = "$1"
once = true
)"),
                                                       "store.toml");
    ASSERT_TRUE(good.ok()) << good.error;
    const engine::DataFileResult shipped =
        engine::ParseDataFile(std::string(LANESHIFT_SOURCE_DIR) + "/assets/data/store.toml");
    ASSERT_TRUE(shipped.ok()) << shipped.error;
    // A false result means that no value is out of range. The shipped file has to pass this check
    // as well as the reading below.
    EXPECT_FALSE(engine::CheckDataRanges(shipped.table, "store.toml", StoreDataRanges()));
    EXPECT_TRUE(ReadStoreSettings(shipped.table, "store.toml").ok());
    EXPECT_EQ(good.settings.payments, PaymentMode::Random);
    EXPECT_FALSE(good.settings.testAccount);
    ASSERT_NE(good.settings.Find("a"), nullptr);
    EXPECT_TRUE(good.settings.Find("a")->once);

    // Each error is a fragment to look for in the message. In the first, mode stands on the second
    // line of the text, hence store.toml:2. A missing price has no line of its own, so the
    // product's first line is named, and products are counted from 1.
    const struct {
        const char* text;
        const char* error;
    } bad[] = {
        {"[payments]\nmode = \"sometimes\"", "store.toml:2: payments.mode"},
        {"[payments]\ndeclineProbability = 1.5", "store.toml:2: payments.declineProbability"},
        {"[delay]\nsheetSeconds = -1", "store.toml:2: delay.sheetSeconds"},
        {"[[product]]\nid = \"a\"\ntitle = \"A\"", "store.toml:1: product 1 needs a price"},
        {"[[product]]\nid = \"a b\"\ntitle = \"A\"\nprice = \"$1\"", "one word"},
        {"[[product]]\nid = \"a\"\ntitle = \"A\"\nprice = \"$1\"\n"
         "[[product]]\nid = \"a\"\ntitle = \"B\"\nprice = \"$2\"",
         "product 2's id a is taken"},
    };
    for (const auto& c : bad) {
        // The text is parsed from memory, so the file name in the message comes from the second
        // argument.
        const StoreSettingsResult r = ReadStoreSettings(toml::parse(c.text), "store.toml");
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.text << " -> " << r.error;
    }
}

}  // namespace
