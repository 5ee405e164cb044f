#pragma once

#include "platform/FilePrimitives.h"

#include <csignal>
#include <string>

namespace tarnivo {

// The temporaries that a signal removes: a fixed table that the signal
// handler can walk without taking a lock or allocating.

// Remembers path; returns its place in the table, or -1 when the table is full.
int rememberTemporary(const std::string& path);
void forgetTemporary(int place);

// Holds back SIGINT, SIGTERM and SIGHUP while it lives.
class SignalsHeldBack : public HeldSignals {
public:
    SignalsHeldBack();
    ~SignalsHeldBack() override;
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t m_previous;
};

} // namespace tarnivo
