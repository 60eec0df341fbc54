#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <typeinfo>

namespace ov::test {

// Runs `step` on the modal form of type T once it is shown (waiting up to two seconds), for
// forms that a handler shows with exec(). Schedule it before the click that opens the form.
template <class T>
void onModal(std::function<void(T&)> step, int triesLeft = 200) {
    QTimer::singleShot(10, [step, triesLeft] {
        // dynamic_cast: also forms without a meta object of their own.
        if (auto* f = dynamic_cast<T*>(QApplication::activeModalWidget())) {
            step(*f);
            return;
        }
        if (triesLeft > 0)
            onModal<T>(step, triesLeft - 1);
        else
            ADD_FAILURE() << "the form was not shown: " << typeid(T).name();
    });
}

}  // namespace ov::test
