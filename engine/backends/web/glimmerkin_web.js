// The browser's side of the web backend, linked with --js-library: sound through Web Audio, the
// writable folder on IndexedDB, downloads and the console. Every failure of the browser (no Web Audio,
// sound blocked until a touch, IndexedDB full or refused) gives one readable console line and the game
// goes on. `GkWeb.report` is what the page test reads.

var LibraryGlimmerkinWeb = {
  $GkWeb: {
    said: {},              // lines already written once
    report: {musicStarts: 0, effectStarts: 0, audioState: 'none', syncs: 0, downloads: []},
    context: null,
    musicGain: null,
    effectsGain: null,
    buffers: {},           // file -> AudioBuffer, or the callbacks waiting for its decoding, or false
    music: null,           // {file, loop, offset, startedAt, source, paused, token}
    musicToken: 0,
    effects: {},           // id -> {source, gain}
    storagePath: '',
    syncing: false,
    syncAgain: false,

    once: function (key, line) {
      if (GkWeb.said[key]) return;
      GkWeb.said[key] = true;
      console.error(line);
    },

    // --- sound ------------------------------------------------------------------------------------
    start: function () {
      var Context = typeof AudioContext !== 'undefined' ? AudioContext
                  : (typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null);
      if (!Context) {
        GkWeb.once('audio', 'web audio: this browser has no Web Audio; the game plays silent');
        return;
      }
      try {
        GkWeb.context = new Context();
      } catch (e) {
        GkWeb.once('audio', 'web audio: no sound device (' + e + '); the game plays silent');
        return;
      }
      var context = GkWeb.context;
      GkWeb.musicGain = context.createGain();
      GkWeb.musicGain.connect(context.destination);
      GkWeb.effectsGain = context.createGain();
      GkWeb.effectsGain.connect(context.destination);
      GkWeb.report.audioState = context.state;
      context.onstatechange = function () { GkWeb.report.audioState = context.state; };
      if (context.state !== 'running') {
        console.log('web audio: the browser holds sound back until the first touch or key');
      }
      // Browsers let sound start only inside a user gesture: every touch, click or key asks again.
      var unlock = function () {
        if (context.state === 'suspended') {
          context.resume().catch(function (e) {
            GkWeb.once('audio-resume', 'web audio: the browser refused to start sound (' + e + ')');
          });
        }
      };
      ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function (name) {
        document.addEventListener(name, unlock, true);
      });
    },

    // The decoded sound of `file` for `then`, decoded once; nothing when it cannot be decoded.
    withBuffer: function (file, then) {
      var known = GkWeb.buffers[file];
      if (known === false) return;
      if (known instanceof AudioBuffer) { then(known); return; }
      if (Array.isArray(known)) { known.push(then); return; }
      var bytes;
      try {
        bytes = FS.readFile(GkWeb.assetPath(file));
      } catch (e) {
        GkWeb.buffers[file] = false;  // the engine has named the missing file already
        return;
      }
      GkWeb.buffers[file] = [then];
      var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      GkWeb.context.decodeAudioData(copy, function (buffer) {
        var waiting = GkWeb.buffers[file];
        GkWeb.buffers[file] = buffer;
        waiting.forEach(function (f) { f(buffer); });
      }, function (e) {
        GkWeb.buffers[file] = false;
        console.error('WebAudioBackend: sound "' + file + '": the browser cannot decode it (' + e + ')');
      });
    },

    assetPath: function (file) { return file.charAt(0) === '/' ? file : '/assets/' + file; },

    startMusicSource: function (music, buffer) {
      var source = GkWeb.context.createBufferSource();
      source.buffer = buffer;
      source.loop = music.loop;
      source.connect(GkWeb.musicGain);
      var offset = music.loop ? music.offset % buffer.duration : Math.min(music.offset, buffer.duration);
      source.start(0, offset);
      music.source = source;
      music.startedAt = GkWeb.context.currentTime - offset;
      source.onended = function () { if (music.source === source) music.source = null; };
      GkWeb.report.musicStarts++;
    },

    stopMusicSource: function (music) {
      if (!music || !music.source) return;
      var source = music.source;
      music.source = null;
      music.offset = GkWeb.context.currentTime - music.startedAt;
      try { source.stop(); } catch (e) { /* it had ended */ }
    },

    stopEffectEntry: function (id) {
      var effect = GkWeb.effects[id];
      if (!effect) return;
      delete GkWeb.effects[id];
      if (effect.source) {
        try { effect.source.stop(); } catch (e) { /* it had ended */ }
      }
    },

    // --- the writable folder ------------------------------------------------------------------------
    sync: function () {
      if (!GkWeb.storagePath) return;
      if (GkWeb.syncing) { GkWeb.syncAgain = true; return; }
      GkWeb.syncing = true;
      var finished = function (error) {
        GkWeb.syncing = false;
        if (error) {
          GkWeb.once('storage-write', 'web storage: settings could not be saved (IndexedDB is full or refused: ' +
                     error + '); the game goes on and keeps them until the page closes');
        } else {
          GkWeb.report.syncs++;
        }
        if (GkWeb.syncAgain) { GkWeb.syncAgain = false; GkWeb.sync(); }
      };
      FS.syncfs(false, function (error) {
        if (error) { finished(error); return; }
        // syncfs answers once its writes are queued; a read of the same store waits for them to be
        // committed, so a page closed after this has them.
        IDBFS.getDB(GkWeb.storagePath, function (dbError, db) {
          if (dbError) { finished(dbError); return; }
          var check = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
          check.oncomplete = function () { finished(null); };
          check.onerror = function (e) { finished(e.target.error); };
          check.objectStore(IDBFS.DB_STORE_NAME).count();
        });
      });
    },
  },

  gk_web_audio_start__deps: ['$GkWeb'],
  gk_web_audio_start: function () { GkWeb.start(); },

  gk_web_audio_play_music__deps: ['$GkWeb'],
  gk_web_audio_play_music: function (filePtr, loop) {
    if (!GkWeb.context) return;
    GkWeb.stopMusicSource(GkWeb.music);
    var music = {file: UTF8ToString(filePtr), loop: !!loop, offset: 0, startedAt: 0, source: null, paused: false,
                 token: ++GkWeb.musicToken};
    GkWeb.music = music;
    GkWeb.withBuffer(music.file, function (buffer) {
      if (GkWeb.music === music && !music.paused && !music.source) GkWeb.startMusicSource(music, buffer);
    });
  },

  gk_web_audio_stop_music__deps: ['$GkWeb'],
  gk_web_audio_stop_music: function () {
    if (!GkWeb.context) return;
    GkWeb.stopMusicSource(GkWeb.music);
    GkWeb.music = null;
  },

  gk_web_audio_pause_music__deps: ['$GkWeb'],
  gk_web_audio_pause_music: function () {
    var music = GkWeb.music;
    if (!GkWeb.context || !music || music.paused) return;
    GkWeb.stopMusicSource(music);
    music.paused = true;
  },

  gk_web_audio_resume_music__deps: ['$GkWeb'],
  gk_web_audio_resume_music: function () {
    var music = GkWeb.music;
    if (!GkWeb.context || !music || !music.paused) return;
    music.paused = false;
    GkWeb.withBuffer(music.file, function (buffer) {
      if (GkWeb.music === music && !music.paused && !music.source) GkWeb.startMusicSource(music, buffer);
    });
  },

  gk_web_audio_music_volume__deps: ['$GkWeb'],
  gk_web_audio_music_volume: function (volume) {
    if (GkWeb.musicGain) GkWeb.musicGain.gain.value = volume;
  },

  gk_web_audio_play_effect__deps: ['$GkWeb'],
  gk_web_audio_play_effect: function (id, filePtr, loop, volume) {
    if (!GkWeb.context) return;
    var file = UTF8ToString(filePtr);
    var effect = {source: null, gain: GkWeb.context.createGain()};
    effect.gain.gain.value = volume;
    effect.gain.connect(GkWeb.effectsGain);
    GkWeb.effects[id] = effect;
    GkWeb.withBuffer(file, function (buffer) {
      if (GkWeb.effects[id] !== effect) return;  // stopped before it was decoded
      var source = GkWeb.context.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      source.connect(effect.gain);
      source.onended = function () { if (GkWeb.effects[id] === effect) delete GkWeb.effects[id]; };
      source.start();
      effect.source = source;
      GkWeb.report.effectStarts++;
    });
  },

  gk_web_audio_stop_effect__deps: ['$GkWeb'],
  gk_web_audio_stop_effect: function (id) { GkWeb.stopEffectEntry(id); },

  gk_web_audio_stop_all_effects__deps: ['$GkWeb'],
  gk_web_audio_stop_all_effects: function () {
    Object.keys(GkWeb.effects).forEach(function (id) { GkWeb.stopEffectEntry(id); });
  },

  gk_web_audio_effects_volume__deps: ['$GkWeb'],
  gk_web_audio_effects_volume: function (volume) {
    if (GkWeb.effectsGain) GkWeb.effectsGain.gain.value = volume;
  },

  // Mounts the writable folder on IndexedDB and reads what an earlier visit saved; `ready` (a function
  // of the wasm table) runs once that is done, or at once when IndexedDB cannot be used.
  gk_web_storage_mount__deps: ['$GkWeb', '$IDBFS', '$FS'],
  gk_web_storage_mount: function (pathPtr, ready) {
    var path = UTF8ToString(pathPtr);
    var done = function () { getWasmTableEntry(ready)(); };
    try {
      FS.mkdirTree(path);
      if (typeof indexedDB === 'undefined') throw new Error('this browser has no IndexedDB');
      FS.mount(IDBFS, {}, path);
    } catch (e) {
      GkWeb.once('storage-mount', 'web storage: settings cannot be kept between visits (' + e + ')');
      done();
      return;
    }
    GkWeb.storagePath = path;
    FS.syncfs(true, function (error) {
      if (error) {
        GkWeb.once('storage-read', 'web storage: saved settings cannot be read (IndexedDB refused: ' + error +
                   '); the game starts from its defaults');
      }
      done();
    });
  },

  gk_web_storage_sync__deps: ['$GkWeb', '$IDBFS'],
  gk_web_storage_sync: function () { GkWeb.sync(); },

  // Offers the file at `path` to the player as a download named `name`.
  gk_web_download__deps: ['$GkWeb'],
  gk_web_download: function (pathPtr, namePtr) {
    var path = UTF8ToString(pathPtr), name = UTF8ToString(namePtr);
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      console.error('web: the picture to share, ' + path + ', cannot be read (' + e + ')');
      return;
    }
    var url = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
    GkWeb.report.downloads.push(name);
    console.log('share: ' + name + ' offered as a download (' + bytes.length + ' bytes)');
  },

  // One line on the console: level 0 log, 1 warning, 2 error.
  gk_web_console: function (level, textPtr) {
    var text = UTF8ToString(textPtr);
    if (level >= 2) console.error(text); else if (level === 1) console.warn(text); else console.log(text);
  },

  // A message box: the page shows it (Module.showMessage) without stopping the game; the console
  // gets it too.
  gk_web_message_box: function (titlePtr, textPtr) {
    var title = UTF8ToString(titlePtr), text = UTF8ToString(textPtr);
    console.log('message box: [' + title + '] ' + text);
    if (Module['showMessage']) Module['showMessage'](title, text);
  },

  // The canvas's mouse and touches to gk_web_pointer (WebInput.cpp) in canvas drawing pixels, from the
  // browser's fractional CSS positions. Touches are the page's own (no scrolling, zooming or mouse
  // events made up from them); the mouse button's release counts wherever it happens.
  gk_web_input_install: function (selectorPtr) {
    var canvas = document.querySelector(UTF8ToString(selectorPtr));
    var pointer = Module['_gk_web_pointer'];
    var send = function (kind, identifier, clientX, clientY) {
      var rect = canvas.getBoundingClientRect();
      var x = rect.width > 0 ? (clientX - rect.left) * canvas.width / rect.width : 0;
      var y = rect.height > 0 ? (clientY - rect.top) * canvas.height / rect.height : 0;
      var inside = clientX >= rect.left && clientX <= rect.right && clientY >= rect.top && clientY <= rect.bottom;
      pointer(kind, identifier, x, y, inside ? 1 : 0);
    };
    canvas.addEventListener('mousedown', function (e) {
      if (e.button !== 0) return;
      e.preventDefault();
      canvas.focus();
      send(0, -1, e.clientX, e.clientY);
    });
    canvas.addEventListener('mousemove', function (e) { send(1, -1, e.clientX, e.clientY); });
    window.addEventListener('mouseup', function (e) { if (e.button === 0) send(2, -1, e.clientX, e.clientY); });
    var touches = function (kind) {
      return function (e) {
        e.preventDefault();
        for (var i = 0; i < e.changedTouches.length; ++i) {
          var t = e.changedTouches[i];
          send(kind, t.identifier & 0x7fffffff, t.clientX, t.clientY);
        }
      };
    };
    var options = {passive: false};
    canvas.addEventListener('touchstart', touches(0), options);
    canvas.addEventListener('touchmove', touches(1), options);
    canvas.addEventListener('touchend', touches(2), options);
    canvas.addEventListener('touchcancel', touches(2), options);
  },

  // What the host tells the page: a problem to show instead of the game, the game launched, its first
  // frame drawn (at `ms`, the page's clock).
  gk_web_page_problem: function (textPtr) {
    var text = UTF8ToString(textPtr);
    if (Module['showProblem']) Module['showProblem'](text);
  },
  gk_web_page_launched: function () { if (Module['onLaunched']) Module['onLaunched'](); },
  gk_web_page_first_frame: function (ms) { if (Module['onFirstFrame']) Module['onFirstFrame'](ms); },

  // The page's report for tests: what sound did, how often the settings were saved, what was offered.
  gk_web_report_install__deps: ['$GkWeb'],
  gk_web_report_install: function () {
    Module['webReport'] = function () {
      var report = JSON.parse(JSON.stringify(GkWeb.report));
      report.musicPlaying = !!(GkWeb.music && GkWeb.music.source);
      report.effectsPlaying = Object.keys(GkWeb.effects).length;
      report.musicVolume = GkWeb.musicGain ? GkWeb.musicGain.gain.value : 0;
      report.savePending = GkWeb.syncing || GkWeb.syncAgain;
      return report;
    };
  },
};

autoAddDeps(LibraryGlimmerkinWeb, '$GkWeb');
mergeInto(LibraryManager.library, LibraryGlimmerkinWeb);
