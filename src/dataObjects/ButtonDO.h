#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vorlax {

/// One entry of an icon bar.
class ButtonDO {
public:
    /// Without a handler, the button does what its id does by default.
    ButtonDO(std::string_view btnString, std::function<void()> btnFunction = {})
        : _btnString(btnString), _btnFunction(std::move(btnFunction)) {}

    /// One of the ids of `ButtonBar`.
    const std::string& btnString() const { return _btnString; }
    const std::function<void()>& btnFunction() const { return _btnFunction; }

private:
    std::string _btnString;
    std::function<void()> _btnFunction;
};

}  // namespace vorlax
