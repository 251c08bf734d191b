#pragma once

// The hubs that differ from `baseApp` only by their scene.

#include "app/hubs/base_app.h"

namespace tovemark {

/// A hub that is its class's singleton while its scene runs.
template <class Hub>
class singletonApp : public baseApp {
public:
    static inline Handle<Hub> singleton;

    void onWake() override {
        singleton = static_cast<Hub*>(this);
        baseApp::onWake();
    }
};

/// The toddler app and the toy app, which load their games from templates.
class toddlerApp : public singletonApp<toddlerApp> {};

/// The picture corner, whose games lie in its scene.
class RaziApp : public singletonApp<RaziApp> {};

/// The board games, each of which runs in a scene of its own.
class boardGameApp : public singletonApp<boardGameApp> {};

/// A hub whose games ask for the way out through its `quitCurrentGame`.
class FreeTVApp : public singletonApp<FreeTVApp> {};

}  // namespace tovemark
