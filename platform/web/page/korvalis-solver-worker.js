// The page's solving worker: loads the solver's module (korvalis-solver.js) and answers one
// job at a time. The page stops the whole worker when a job is no longer wanted. It says when
// the module is ready, and when it could not be loaded or stopped, so the page never waits for
// an answer that cannot come.
'use strict';

const waiting = [];
let ready = false;

function answer({ job, request }) {
    self.postMessage({ job, reply: Module.ccall('solveRequest', 'string', ['string'], [request]) });
}

function failed(reason) {
    self.postMessage({ failed: String(reason) });
}

self.Module = {
    onRuntimeInitialized: () => {
        ready = true;
        self.postMessage({ ready: true });
        waiting.splice(0).forEach(answer);
    },
    // The module's code or its start failed: nothing it holds can answer any more.
    onAbort: (reason) => failed(reason),
};
// The module's start failing is said here rather than left to the console.
self.addEventListener('unhandledrejection', (event) => {
    event.preventDefault();
    failed(event.reason?.message || event.reason);
});
self.onmessage = (message) => (ready ? answer(message.data) : waiting.push(message.data));
try {
    importScripts('korvalis-solver.js');
} catch (error) {
    failed(error.message);
}
