/*
 * Starts the app, giving the platform a factory for its Main object.
 */
#include "cadenzo/StartUp.h"
#include "platform/device/Application.h"

int main(int argc, char** argv) {
    return platform::runApplication(argc, argv, [] { return platform::make<cadenzo::Main>(); });
}
