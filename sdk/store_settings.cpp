/*
 * Turns a parsed TOML table into StoreSettings, checking each value on the way. Settings start at
 * their defaults, and a scalar is replaced only by a value that passes. Reading carries on after
 * an error, but the Reader keeps just the first one, so the result can hold an error beside partly
 * read settings, and a caller must look at ok() before using them.
 */
#include "sdk/store_settings.hpp"

#include <array>
#include <utility>

namespace sdk::store {
namespace {

// Reads optional values, keeping the first error it meets.
class Reader {
  public:
    explicit Reader(std::string_view file) : file_(file) {}

    // A missing key leaves out as it was, and so does a bad value, which also records an error.
    // Whole numbers are accepted as well as fractions. With most at 30, a value of 30 passes and
    // 31 fails.
    void Seconds(const toml::table& table, std::string_view path, double& out, double most) {
        const toml::node* node = table.at_path(path).node();
        if (!node) return;
        const std::optional<double> value = node->value<double>();
        if (!node->is_number() || !value || *value < 0.0 || *value > most)
            return Fail(*node, std::string(path) + " must be a number from 0 to " +
                                   std::to_string(static_cast<int>(most)));
        out = *value;
    }

    // Both ends are allowed: 0 declines nothing in random mode and 1 declines everything.
    void Share(const toml::table& table, std::string_view path, double& out) {
        const toml::node* node = table.at_path(path).node();
        if (!node) return;
        const std::optional<double> value = node->value<double>();
        if (!node->is_number() || !value || *value < 0.0 || *value > 1.0)
            return Fail(*node, std::string(path) + " must be between 0 and 1");
        out = *value;
    }

    void Flag(const toml::table& table, std::string_view path, bool& out) {
        const toml::node* node = table.at_path(path).node();
        if (!node) return;
        // The type is tested first, so a number or a text is not taken for a flag, and the value
        // read below is sure to be there.
        if (!node->is_boolean()) return Fail(*node, std::string(path) + " must be true or false");
        out = *node->value<bool>();
    }

    // A text that must be there and not empty.
    std::string Required(const toml::table& table, const char* key, const std::string& owner) {
        const toml::node* node = table.get(key);
        const std::optional<std::string> text = node ? node->value<std::string>() : std::nullopt;
        if (!text || text->empty()) {
            // A missing key has no node of its own, so the error then points at the line of the
            // product's table.
            Fail(node ? *node : static_cast<const toml::node&>(table),
                 owner + " needs a " + key + " that is a text");
            return {};
        }
        return *text;
    }

    void Fail(const toml::node& node, const std::string& reason) {
        // The first failure wins, which means the order of the reads, not the order of lines in
        // the file, decides which error is reported.
        if (!error_.empty()) return;
        error_ =
            std::string(file_) + ":" + std::to_string(node.source().begin.line) + ": " + reason;
    }

    const std::string& error() const { return error_; }

  private:
    // Only a view, so the name must outlive the Reader; ReadStoreSettings uses both within one
    // call.
    std::string_view file_;
    std::string error_;
};

constexpr double kLongestWaitSeconds = 30.0;

// The share and delay limits match those ReadStoreSettings applies through the Reader; a change to
// one needs the same change in the other.
const engine::DataRange kStoreDataRanges[] = {
    {"payments.declineProbability", 0, 1},
    {"delay.sheetSeconds", 0, kLongestWaitSeconds},
    {"delay.paymentSeconds", 0, kLongestWaitSeconds},
    {"delay.restoreSeconds", 0, kLongestWaitSeconds},
    {"product", 0, 100},
};

void ReadProducts(const toml::table& table, Reader& read, std::vector<Product>& out) {
    const toml::node* node = table.get("product");
    if (!node) return;
    const toml::array* list = node->as_array();
    if (!list) return read.Fail(*node, "product must be a list of [[product]] tables");
    // Happens only once a list is found: without the key the products stay as they were, while an
    // empty list leaves none.
    out.clear();
    for (const toml::node& item : *list) {
        const toml::table* entry = item.as_table();
        if (!entry) return read.Fail(item, "each product must be a table");
        // Counts from 1, so the second entry is "product 2". This stays true after an error
        // because entries with bad values are still added below.
        const std::string owner = "product " + std::to_string(out.size() + 1);
        Product p{.id = read.Required(*entry, "id", owner),
                  .title = read.Required(*entry, "title", owner),
                  .price = read.Required(*entry, "price", owner)};
        read.Flag(*entry, "once", p.once);
        // The ledger writes ids as words.
        if (p.id.find_first_of(" \t\n") != std::string::npos)
            read.Fail(item, owner + "'s id must be one word");
        // Ids must differ because Find returns the first match, so a later product with the same
        // id could not be bought.
        for (const Product& earlier : out) {
            if (earlier.id == p.id) read.Fail(item, owner + "'s id " + p.id + " is taken");
        }
        out.push_back(std::move(p));
    }
}

}  // namespace

std::span<const engine::DataRange> StoreDataRanges() {
    return kStoreDataRanges;
}

std::optional<PaymentMode> ParsePaymentMode(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, PaymentMode>, 3> kModes{{
        {"always", PaymentMode::Always},
        {"never", PaymentMode::Never},
        {"random", PaymentMode::Random},
    }};
    // The match is exact and case-sensitive: "never" is a mode, "Never" is not.
    for (const auto& [name, mode] : kModes) {
        if (name == text) return mode;
    }
    return std::nullopt;
}

// The pointer leads into products, so it holds only until that list is changed or destroyed.
const Product* StoreSettings::Find(std::string_view id) const {
    for (const Product& p : products) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

StoreSettingsResult ReadStoreSettings(const toml::table& table, std::string_view fileName) {
    StoreSettingsResult result;
    StoreSettings& s = result.settings;
    Reader read(fileName);
    // A mode that is not a text takes the same path as an unknown word: no parsed value, an error,
    // and the default kept.
    if (const toml::node* mode = table.at_path("payments.mode").node()) {
        const std::optional<std::string> text = mode->value<std::string>();
        const std::optional<PaymentMode> parsed =
            text ? ParsePaymentMode(*text) : std::optional<PaymentMode>{};
        if (parsed) {
            s.payments = *parsed;
        } else {
            read.Fail(*mode, "payments.mode must be always, never or random");
        }
    }
    read.Share(table, "payments.declineProbability", s.declineProbability);
    read.Seconds(table, "delay.sheetSeconds", s.sheetSeconds, kLongestWaitSeconds);
    read.Seconds(table, "delay.paymentSeconds", s.paymentSeconds, kLongestWaitSeconds);
    read.Seconds(table, "delay.restoreSeconds", s.restoreSeconds, kLongestWaitSeconds);
    read.Flag(table, "account.test", s.testAccount);
    ReadProducts(table, read, s.products);
    result.error = read.error();
    return result;
}

}  // namespace sdk::store
