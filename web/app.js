// The page's half of the game's platform layer: the kept store (IndexedDB under the game's
// /data folder), the back gesture, hiding and showing, closing, sound from the first touch,
// the one-line notes, the service worker, and window.tesselDrive once the first frame is up.
(function () {
  'use strict';

  // One line each; shown at the bottom of the page, in the browser's language.
  const WORDS = {
    en: {
      storage: 'Progress will not be kept: this browser gives the game no storage.',
      otherTab: 'The game is open in another tab: progress made here will not be kept.',
      notKept: 'Progress could not be saved: the browser\'s storage is full or blocked.',
      webgl: 'Drawing without WebGL: the game may run slowly.',
      sound: 'No sound: this browser offers no audio output.',
      closed: 'The game has closed. Reload the page to play again.',
      failed: 'The game could not start in this browser.',
    },
    de: {
      storage: 'Der Fortschritt wird nicht gespeichert: Dieser Browser gibt dem Spiel keinen Speicher.',
      otherTab: 'Das Spiel ist in einem anderen Tab offen: Fortschritt hier wird nicht gespeichert.',
      notKept: 'Der Fortschritt konnte nicht gespeichert werden: Der Speicher ist voll oder gesperrt.',
      webgl: 'Zeichnen ohne WebGL: Das Spiel läuft vielleicht langsam.',
      sound: 'Kein Ton: Dieser Browser bietet keine Audioausgabe.',
      closed: 'Das Spiel wurde beendet. Lade die Seite neu, um weiterzuspielen.',
      failed: 'Das Spiel kann in diesem Browser nicht starten.',
    },
    es: {
      storage: 'El progreso no se guardará: este navegador no da almacenamiento al juego.',
      otherTab: 'El juego está abierto en otra pestaña: el progreso de aquí no se guardará.',
      notKept: 'No se pudo guardar el progreso: el almacenamiento está lleno o bloqueado.',
      webgl: 'Dibujando sin WebGL: el juego puede ir lento.',
      sound: 'Sin sonido: este navegador no ofrece salida de audio.',
      closed: 'El juego se ha cerrado. Recarga la página para volver a jugar.',
      failed: 'El juego no puede iniciarse en este navegador.',
    },
    fr: {
      storage: 'La progression ne sera pas conservée : ce navigateur ne donne aucun stockage au jeu.',
      otherTab: 'Le jeu est ouvert dans un autre onglet : la progression faite ici ne sera pas conservée.',
      notKept: 'La progression n\'a pas pu être enregistrée : le stockage est plein ou bloqué.',
      webgl: 'Affichage sans WebGL : le jeu peut être lent.',
      sound: 'Pas de son : ce navigateur n\'offre aucune sortie audio.',
      closed: 'Le jeu est fermé. Rechargez la page pour rejouer.',
      failed: 'Le jeu ne peut pas démarrer dans ce navigateur.',
    },
    pt: {
      storage: 'O progresso não será guardado: este navegador não dá armazenamento ao jogo.',
      otherTab: 'O jogo está aberto noutro separador: o progresso feito aqui não será guardado.',
      notKept: 'Não foi possível guardar o progresso: o armazenamento está cheio ou bloqueado.',
      webgl: 'A desenhar sem WebGL: o jogo pode ficar lento.',
      sound: 'Sem som: este navegador não oferece saída de áudio.',
      closed: 'O jogo foi fechado. Recarregue a página para jogar de novo.',
      failed: 'O jogo não consegue iniciar neste navegador.',
    },
    ru: {
      storage: 'Прогресс не сохранится: браузер не даёт игре хранилища.',
      otherTab: 'Игра открыта в другой вкладке: прогресс здесь не сохранится.',
      notKept: 'Не удалось сохранить прогресс: хранилище браузера заполнено или недоступно.',
      webgl: 'Рисование без WebGL: игра может работать медленно.',
      sound: 'Нет звука: браузер не предлагает вывода звука.',
      closed: 'Игра закрыта. Обновите страницу, чтобы играть снова.',
      failed: 'Игра не может запуститься в этом браузере.',
    },
  };
  // For the one who drives the page, in English like the drive protocol itself.
  WORDS.en.driveSeed = 'The page was opened to be driven with a seed that is not a whole number from 0 to 2^53 - 1: nothing started.';
  const lang = (navigator.language || 'en').slice(0, 2).toLowerCase();
  const words = WORDS[lang] || WORDS.en;

  let started = false;
  let leaving = false;

  const page = {
    words: WORDS,
    /// Shows the line for `key` once.
    note(key) {
      const list = document.getElementById('notes');
      if (!list || list.querySelector('[data-key="' + key + '"]')) return;
      const li = document.createElement('li');
      li.dataset.key = key;
      li.textContent = words[key] || WORDS.en[key] || key;
      list.appendChild(li);
      console.warn('tessel: ' + (WORDS.en[key] || key));
    },
    sync: syncStore,
    /// Resolves once every write so far is in the browser's storage.
    idle() {
      return copying === 0 && !more ? Promise.resolve() : new Promise((resolve) => waiting.push(resolve));
    },
    firstFrame() {
      started = true;
      window.tesselFirstFrameMs = performance.now();
      const loading = document.getElementById('loading');
      if (loading) loading.remove();
      window.tesselDrive = drive;
      window.dispatchEvent(new Event('tessel-ready'));
    },
    /// Leaves the page the way the back gesture would, past the entry that catches it.
    leave() {
      leaving = true;
      history.go(-2);
      setTimeout(() => { leaving = false; }, 1000);
    },
  };
  window.tesselPage = page;

  // A drive line goes to the game through the heap, not the stack (a long line would overrun
  // it), and of a line past the drive's bound only one byte more goes: the drive answers that
  // it is too long, as it does on the desktop.
  const encoder = new TextEncoder();
  function drive(line) {
    const bytes = encoder.encode(String(line));
    const length = Math.min(bytes.length, Module._tessel_web_drive_limit() + 1);
    const at = Module._malloc(length + 1);
    if (!at) return JSON.stringify({ ok: false, error: 'no memory for a line of ' + length + ' bytes' });
    try {
      Module.HEAPU8.set(bytes.subarray(0, length), at);
      return Module.UTF8ToString(Module._tessel_web_drive(at, length));
    } finally {
      Module._free(at);
    }
  }

  // ------------------------------------------------------------------ the kept store

  // The tab that holds this lock owns the store; another tab reads it but never writes it
  // back, so two tabs cannot overwrite each other's progress. A reload may briefly find the
  // old page still holding it, so it asks a few times.
  function claimStore() {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise((resolve) => {
      let tries = 0;
      const attempt = () => navigator.locks.request('tessel-store', { ifAvailable: true }, (lock) => {
        if (!lock) {
          if (++tries < 6) setTimeout(attempt, 200);
          else resolve(false);
          return undefined;
        }
        resolve(true);
        return new Promise(() => {});  // held for the page's life
      }).catch(() => resolve(true));
      attempt();
    });
  }

  // "?drive" opens the page as `tessel --drive` starts: on Main, with the drive's seed ("&seed=N",
  // else the drive's own), a store in memory and the drive's manual clock from the start.
  const query = new URLSearchParams(location.search);
  function drivenStart() {
    if (!query.has('drive')) return null;
    const text = query.get('seed');
    if (text === null) return { seed: null };
    const seed = /^[0-9]+$/.test(text) ? Number(text) : NaN;
    return Number.isSafeInteger(seed) ? { seed } : undefined;
  }

  function mountStore() {
    const driven = drivenStart();
    if (driven === undefined) {
      page.note('driveSeed');
      addRunDependency('tessel-drive-seed');  // never met: the game does not start
      return;
    }
    if (driven) {
      Module.tesselDriven = driven;
      Module.tesselStorage = 'driven';
      return;
    }
    FS.mkdir('/data');
    addRunDependency('tessel-store');
    const done = (state) => {
      Module.tesselStorage = state;
      removeRunDependency('tessel-store');
    };
    claimStore().then((owner) => {
      // Without IndexedDB (some private modes) the file system's own check would stop the game.
      let idb = null;
      try { idb = window.indexedDB; } catch (e) { /* a blocked storage throws on access */ }
      if (!idb) {
        done('none');
        return;
      }
      try {
        FS.mount(IDBFS, {}, '/data');
      } catch (e) {
        done('none');
        return;
      }
      FS.syncfs(true, (err) => {
        if (err) {
          done('none');
          return;
        }
        // A store kept here before that is now gone or empty (storage cleared under the game,
        // an interrupted copy) starts a new player: the game says so.
        let size = -1;
        try { size = FS.stat('/data/prefs.sqlite3').size; } catch (e) { /* none */ }
        let keptBefore = false;
        try { keptBefore = localStorage.getItem(KEPT_MARK) === '1'; } catch (e) { /* blocked */ }
        if (size === 0) FS.unlink('/data/prefs.sqlite3');
        // What the browser's storage holds now (an index of the log kept by an older page too:
        // the first copy removes it).
        copied = new Map([...storeFiles(true)].map(([path, f]) => [path, f.bytes]));
        Module.tesselStoreEmptied = size === 0 || (size < 0 && keptBefore);
        done(owner ? 'kept' : 'other-tab');
      });
    });
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  // Set once a copy of the store has reached the browser's storage.
  const KEPT_MARK = 'tessel-store-kept';
  // The store's files in the browser's storage are kept in the file system's own records
  // (one a file, under its path), so the load above reads them back.
  const DB = '/data';
  // The store's files as last handed to the browser's storage, by path (null: not known to be
  // there): a copy takes only the files whose bytes differ and removes the ones gone.
  let copied = new Map();
  let inTurn = false;   // a copy was made in this turn of the page's event loop
  let more = false;     // a write came after it: one more copy at the turn's end
  let copying = 0;      // copies on their way to the browser's storage
  let waiting = [];

  /// Every file of the store's folder, by path. SQLite's index of its log ("-shm") is left out
  /// unless asked for: SQLite builds it again from the log when the store is opened.
  function storeFiles(withIndex) {
    const files = new Map();
    for (const name of FS.readdir('/data')) {
      if (name === '.' || name === '..' || (!withIndex && name.endsWith('-shm'))) continue;
      const path = '/data/' + name;
      const stat = FS.stat(path);
      if (FS.isFile(stat.mode)) files.set(path, { mode: stat.mode, bytes: FS.readFile(path) });
    }
    return files;
  }

  function sameBytes(a, b) {
    if (!a || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  function settled() {
    if (copying > 0 || more) return;
    const resolve = waiting;
    waiting = [];
    for (const r of resolve) r();
  }

  // Every write is committed to the store's file before this is called, so the files are whole
  // at each call. The first write of a turn is copied at once, inside the frame that made it
  // (a killed tab loses only what the browser had not yet written); the writes after it in the
  // same turn go together in one copy as the turn ends. The browser keeps the copies' order.
  function syncStore() {
    if (Module.tesselStorage !== 'kept') return;
    if (inTurn) {
      more = true;
      return;
    }
    inTurn = true;
    queueMicrotask(() => {
      inTurn = false;
      if (!more) return;
      more = false;
      copyChanged();
    });
    copyChanged();
  }

  function copyChanged() {
    const files = storeFiles(false);
    const put = [...files.keys()].filter((path) => !sameBytes(copied.get(path), files.get(path).bytes));
    const gone = [...copied.keys()].filter((path) => !files.has(path));
    if (!put.length && !gone.length) return settled();
    for (const path of put) copied.set(path, files.get(path).bytes);
    for (const path of gone) copied.delete(path);
    ++copying;
    const done = (ok) => {
      if (ok) {
        try { localStorage.setItem(KEPT_MARK, '1'); } catch (e) { /* the store itself is kept */ }
      } else {
        // Not known to be there: the next copy writes (or removes) them again.
        for (const path of put.concat(gone)) copied.set(path, null);
        page.note('notKept');
        Module._tessel_web_store_failed();
      }
      --copying;
      settled();
    };
    IDBFS.getDB(DB, (err, db) => {
      if (err) return done(false);
      let tx = null;
      try {
        tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
        const store = tx.objectStore(IDBFS.DB_STORE_NAME);
        const now = new Date();
        for (const path of put) store.put({ timestamp: now, mode: files.get(path).mode, contents: files.get(path).bytes }, path);
        for (const path of gone) store.delete(path);
        tx.oncomplete = () => done(true);
        tx.onabort = () => done(false);
        // Committed now, not once this page has heard back from each write (a busy frame
        // would hold that up).
        if (tx.commit) tx.commit();
      } catch (e) {
        if (tx) {
          tx.oncomplete = tx.onabort = null;
          try { tx.abort(); } catch (e2) { /* over already */ }
        }
        done(false);
      }
    });
  }

  // ------------------------------------------------------------------ the page's events

  // The back gesture: one history entry above the page catches it and is put back each time.
  // It is added at the first touch: browsers step over entries a page adds before the player
  // has touched it.
  const catchBack = () => {
    if (history.state && history.state.tessel === 'top') return;
    history.replaceState({ tessel: 'base' }, '');
    history.pushState({ tessel: 'top' }, '');
  };
  for (const type of ['touchend', 'click', 'keydown']) document.addEventListener(type, catchBack, true);
  window.addEventListener('popstate', () => {
    if (leaving) return;
    history.pushState({ tessel: 'top' }, '');
    if (started) Module._tessel_web_back();
  });

  // Browsers start sound suspended and count a touch's end (not its start) as the gesture
  // that may start it.
  let suspendedByHiding = false;
  const audio = () => (Module.SDL2 && Module.SDL2.audioContext) || null;
  const resumeSound = () => {
    const ctx = audio();
    if (ctx && ctx.state === 'suspended' && !document.hidden) ctx.resume().catch(() => {});
  };
  for (const type of ['touchend', 'click', 'keydown']) document.addEventListener(type, resumeSound, true);

  document.addEventListener('visibilitychange', () => {
    const ctx = audio();
    if (document.hidden && ctx && ctx.state === 'running') {
      suspendedByHiding = true;
      ctx.suspend().catch(() => {});
    } else if (!document.hidden && suspendedByHiding && ctx) {
      suspendedByHiding = false;
      ctx.resume().catch(() => {});
    }
    if (started) Module._tessel_web_visibility(document.hidden ? 1 : 0);
  });

  // Closing the page is quitting; a page the browser brings back from its cache starts afresh.
  window.addEventListener('pagehide', () => {
    if (started) Module._tessel_web_leave();
  });
  window.addEventListener('pageshow', (e) => {
    if (e.persisted) location.reload();
  });

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch((e) => console.warn(e)));
  }

  window.Module = {
    canvas: document.getElementById('canvas'),
    preRun: [mountStore],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: () => page.note('failed'),
  };
})();
