#pragma once

#include <gtest/gtest.h>

#include "platform/ui/ScriptedUi.h"

namespace ov::test {

// Installs a ScriptedUi for the scope; at its end every unexpected dialog and every expectation
// left over fails the test.
class ScriptedUiGuard {
public:
    ScriptedUiGuard() : previous_(ov::setUi(&ui_)) {}
    ~ScriptedUiGuard() {
        ov::setUi(previous_);
        verify();
    }
    ScriptedUiGuard(const ScriptedUiGuard&) = delete;
    ScriptedUiGuard& operator=(const ScriptedUiGuard&) = delete;

    ov::ScriptedUi& ui() { return ui_; }
    ov::ScriptedUi* operator->() { return &ui_; }

    // Reports what went wrong so far and forgets it, for checks in the middle of a test.
    void verify() {
        for (const QString& f : ui_.failures())
            ADD_FAILURE() << f.toStdString();
        for (const QString& p : ui_.pending())
            ADD_FAILURE() << "expected dialog not shown: " << p.toStdString();
        ui_.clear();
    }

private:
    ov::ScriptedUi ui_;
    ov::Ui* previous_;
};

}  // namespace ov::test
