#pragma once

#include <functional>

// A control's click handler: a plain function the window sets. Guards
// against its own re-entry where the control's semantics ask for it.
class ClickHandler {
public:
    void set(std::function<void()> handler) { handler_ = std::move(handler); }
    bool running() const { return running_; }

    // Runs the handler; `unlessRunning` skips it while it is already running.
    void run(bool unlessRunning = false)
    {
        if (!handler_ || (unlessRunning && running_))
            return;
        const bool outer = running_;
        running_ = true;
        handler_();
        running_ = outer;
    }

private:
    std::function<void()> handler_;
    bool running_ = false;
};
