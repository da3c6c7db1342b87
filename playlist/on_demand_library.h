// SPDX-License-Identifier: MIT
#pragma once

#include <QLibrary>

// A shared library that is loaded the first time one of its functions is needed, not when the
// program starts: the first window never waits for it. Without the library (or one of the
// functions) the caller does without, as on a system that has none.
class OnDemandLibrary {
public:
    // `name` without "lib" and ".so", `version` the major version of its file name.
    OnDemandLibrary(const char* name, int version) : library_(QString::fromLatin1(name), version) {
        loaded_ = library_.load();
    }

    // Sets `function` to the library's function `symbol`, or to null.
    template <typename Function>
    void resolve(const char* symbol, Function*& function) {
        // A function pointer of one type read as another: QLibrary knows only the name.
        function = loaded_ ? reinterpret_cast<Function*>(library_.resolve(symbol)) : nullptr;
        complete_ = complete_ && function != nullptr;
    }

    // Whether the library and every function asked for were found.
    bool complete() const { return loaded_ && complete_; }

private:
    QLibrary library_;
    bool loaded_ = false;
    bool complete_ = true;
};
