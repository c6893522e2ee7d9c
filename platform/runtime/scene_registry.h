// Scene names and the builders that lay each scene out.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class Object;

// What a builder gets: the runtime and the name the scene is loaded under. Objects made while a
// scene is built wake together once the builder is done, so fields set by the builder are in
// place before any component wakes.
class SceneBuilder {
public:
    SceneBuilder(Runtime& rt, std::string name) : rt_(rt), name_(std::move(name)) {}
    Runtime& runtime() const { return rt_; }
    const std::string& name() const { return name_; }
    Object& object(std::string name, Object* parent = nullptr);

private:
    Runtime& rt_;
    std::string name_;
};

using SceneBuildFn = std::function<void(SceneBuilder&)>;

class SceneRegistry {
public:
    void add(std::string name, SceneBuildFn build);
    const SceneBuildFn* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // In registration order.
    const std::vector<std::string>& names() const { return order_; }

private:
    std::map<std::string, SceneBuildFn, std::less<>> builders_;
    std::vector<std::string> order_;
};

}  // namespace engine
