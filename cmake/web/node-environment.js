// Test programs under node: the shell's environment (emscripten's getenv starts from a fixed set), a
// temporary folder of the process's own (the web libc names temporary files from a millisecond clock,
// so programs started together would pick the same names), and the wasm file read from disk (node 18
// and later have a fetch that takes no file path).
Module['wasmBinary'] = require('fs').readFileSync(__filename.replace(/\.js$/, '.wasm'));
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  const fs = require('fs');
  const path = require('path');
  Object.assign(ENV, process.env);
  const own = fs.mkdtempSync(path.join(require('os').tmpdir(), 'gk-node-'));
  ENV['TMPDIR'] = own;
  process.on('exit', function () { fs.rmSync(own, {recursive: true, force: true}); });
}]);
