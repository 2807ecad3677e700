#pragma once

#include <string>

namespace teralune::ostrelle {

// A controller action that a control stores and sends when clicked, named after the handler it
// runs ("close", "onConfigureBtnClicked"). The empty name is no action.
using Action = std::string;

// Whatever receives the controls' actions: the application's delegate. The toolkit knows it only
// through this interface.
class ActionTarget {
public:
    virtual ~ActionTarget() = default;
    virtual void perform(const Action& action) = 0;
};

// The application's delegate, not owned; null until the application sets one.
void setApplicationDelegate(ActionTarget* delegate);
ActionTarget* applicationDelegate();

// Sends an action to the application's delegate; without an action or a delegate nothing happens.
void sendAction(const Action& action);

}  // namespace teralune::ostrelle
