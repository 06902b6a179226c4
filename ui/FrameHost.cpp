/*
 * Keeps one borrowed pointer to the frame loop's host; setting it replaces the last, and nothing
 * here deletes it.
 */
#include "ui/FrameHost.h"

#include "foundation/ErrorBox.h"

namespace {

FrameHost* gHost = nullptr;

}  // namespace

void setFrameHost(FrameHost* host) {
    gHost = host;
}

FrameHost& frameHost() {
    if (gHost == nullptr) {
        FatalErrorBox("in FrameHost: \nNo frame loop was handed down.");
    }
    return *gHost;
}

FrameHost* frameHostIfSet() {
    return gHost;
}
