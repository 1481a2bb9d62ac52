// fyr-razv under node sees the environment of the process that starts it (SOURCE_DATE_EPOCH, which
// dates the PDF template), as it does on every other system.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
    Object.assign(ENV, process.env);
});
