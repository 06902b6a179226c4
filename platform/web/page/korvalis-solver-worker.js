// The page's solving worker: loads the solver's module (korvalis-solver.js) and answers one
// job at a time. The page stops the whole worker when a job is no longer wanted.
'use strict';

const waiting = [];
let ready = false;

function answer({ job, request }) {
    self.postMessage({ job, reply: Module.ccall('solveRequest', 'string', ['string'], [request]) });
}

self.Module = {
    onRuntimeInitialized: () => {
        ready = true;
        waiting.splice(0).forEach(answer);
    },
};
self.onmessage = (message) => (ready ? answer(message.data) : waiting.push(message.data));
importScripts('korvalis-solver.js');
