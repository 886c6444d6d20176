#pragma once
// A handle to another template ({"$asset": "Stages/Parts/Shell"} in a field), loaded when the
// field is read and instantiated later by the component that holds it.
#include <memory>
#include <string>

namespace Engine {

class Template;

class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(std::string path, std::shared_ptr<const Template> target)
        : _path(std::move(path)), _template(std::move(target)) {}

    const std::string& Path() const { return _path; }
    const Template* Get() const { return _template.get(); }
    const std::shared_ptr<const Template>& Shared() const { return _template; }
    const Template& operator*() const { return *_template; }
    const Template* operator->() const { return _template.get(); }
    explicit operator bool() const { return _template != nullptr; }
    void Reset() {
        _path.clear();
        _template.reset();
    }

private:
    std::string _path;
    std::shared_ptr<const Template> _template;
};

}  // namespace Engine
