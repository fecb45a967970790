#pragma once
// The --report object: a JSON object of named figures, printed once at exit.
// The engine fills in frames, seconds and scene; the game adds providers that
// write their own figures when the report is made.
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class RunReport {
  public:
    using Value = std::variant<double, long long, bool, std::string>;
    using Provider = std::function<void(RunReport&)>;

    void Set(const std::string& key, Value value);
    // Returns an id for RemoveProvider; providers run in the order added.
    int AddProvider(Provider provider);
    void RemoveProvider(int id);

    // Runs the providers, then writes the object on one line.
    std::string ToJson();

  private:
    std::vector<std::pair<std::string, Value>> values_;
    std::map<int, Provider> providers_;
    int nextId_ = 1;
};

}  // namespace engine
