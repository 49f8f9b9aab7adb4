// SPDX-License-Identifier: MIT
// Tidewell's own controls in its page (tidewell_controls.html): the switch between the mean
// month and the real Moon, the place the real Moon's sky is seen from, and its calendar file.
// The choices are kept in the browser's local storage, so that an installed app opens as it was
// left; a change starts the page again with it.  A link's ?place= is the link's own and is not
// kept; "Use my location" keeps the position in the storage, never in the address.  Linked into
// tidewell with --js-library; tidewell/web_main.cpp calls the functions below.

mergeInto(LibraryManager.library, {
  $tidewellPage: {
    // How a place came, as tidewell/web_main.cpp numbers it.
    from: {none: 0, link: 1, location: 2, typed: 3},
    // Each city's zone by its name in lower case.
    cityZones: null,

    element: function (id) {
      return document.getElementById(id);
    },

    stored: function (key) {
      try {
        return localStorage.getItem(key);
      } catch (error) {
        return null;
      }
    },

    // null removes the key.  Where the browser keeps nothing, a choice lasts as long as the page.
    store: function (key, value) {
      try {
        if (value === null) {
          localStorage.removeItem(key);
        } else {
          localStorage.setItem(key, value);
        }
      } catch (error) {
      }
    },

    query: function () {
      return new URLSearchParams(location.search);
    },

    // The page again with what is kept: the address keeps only ?true-moon, as the switch is.
    startAgain: function () {
      const address = new URL(location.href);
      for (const name of ['place', 'place-from', 'zone', 'true-moon']) {
        address.searchParams.delete(name);
      }
      let search = address.search;
      if (tidewellPage.stored('tidewell moon') === 'real') {
        search = search ? `${search}&true-moon` : '?true-moon';
      }
      location.assign(address.origin + address.pathname + search + address.hash);
    },

    // A failure is said beside the place, and the screen has the keyboard again.
    fail: function (message) {
      const chooser = tidewellPage.element('place-chooser');
      if (chooser.open) {
        chooser.close();
      }
      tidewellPage.element('sky-place-status').textContent = message;
      tidewellPage.element('screen').focus();
    },

    readSwitch: function (realMoon) {
      const toggle = tidewellPage.element('real-moon');
      toggle.checked = realMoon;
      toggle.addEventListener('change', () => {
        tidewellPage.store('tidewell moon', toggle.checked ? 'real' : 'mean');
        tidewellPage.startAgain();
      });
    },

    keepCities: function (cities) {
      const list = tidewellPage.element('cities');
      tidewellPage.cityZones = new Map();
      for (const line of cities.split('\n').filter(Boolean)) {
        const [name, zone] = line.split('\t');
        tidewellPage.cityZones.set(name.toLowerCase(), zone);
        list.append(new Option(name));
      }
    },

    chooseCity: function (event) {
      event.preventDefault();
      const name = tidewellPage.element('city').value.trim();
      const zone = tidewellPage.cityZones.get(name.toLowerCase());
      if (!zone) {
        tidewellPage.fail(`No city of the list is called "${name}".`);
        return;
      }
      tidewellPage.store('tidewell place', null);
      tidewellPage.store('time zone', zone);
      tidewellPage.startAgain();
    },

    chooseDegrees: function (event) {
      event.preventDefault();
      const latitude = tidewellPage.element('latitude').value.trim();
      const longitude = tidewellPage.element('longitude').value.trim();
      tidewellPage.tryPlace(`${latitude},${longitude}`, tidewellPage.from.typed);
    },

    tryPlace: function (text, from) {
      const stack = stackSave();
      _tidewellChoosePlace(allocateUTF8OnStack(text), from);
      stackRestore(stack);
    },

    // Asked for only when the button is pressed; the position is rounded to hundredths of a
    // degree, as the place is shown.
    useMyLocation: function () {
      const status = tidewellPage.element('place-chooser-status');
      if (!navigator.geolocation) {
        tidewellPage.fail('Your location is unavailable: this browser does not give it.');
        return;
      }
      status.textContent = 'Asking the browser for your location\u2026';
      navigator.geolocation.getCurrentPosition(
        position => tidewellPage.tryPlace(`${position.coords.latitude.toFixed(2)},` +
                                          `${position.coords.longitude.toFixed(2)}`,
                                          tidewellPage.from.location),
        failure => tidewellPage.fail(`Your location is unavailable: ${failure.message || 'the ' +
                                     'browser gave none'}.`),
        {maximumAge: 600000, timeout: 60000});
    },

    openChooser: function () {
      tidewellPage.element('place-chooser-status').textContent = '';
      tidewellPage.element('place-chooser').showModal();
    },

    readyChooser: function () {
      const on = (id, type, action) => tidewellPage.element(id).addEventListener(type, action);
      on('choose-place', 'click', tidewellPage.openChooser);
      on('save-calendar', 'click', () => {
        _tidewellSaveCalendar();
        tidewellPage.element('screen').focus();
      });
      on('city-form', 'submit', tidewellPage.chooseCity);
      on('degrees-form', 'submit', tidewellPage.chooseDegrees);
      on('use-my-location', 'click', tidewellPage.useMyLocation);
      on('close-place-chooser', 'click', () => tidewellPage.element('place-chooser').close());
      // Closed by its button or by Escape, it gives the keyboard back to the screen.
      on('place-chooser', 'close', () => tidewellPage.element('screen').focus());
    },
  },

  tidewellPageShowsRealMoon__deps: ['$tidewellPage'],
  tidewellPageShowsRealMoon: function () {
    if (tidewellPage.query().has('true-moon')) {
      tidewellPage.store('tidewell moon', 'real');
    }
    const realMoon = tidewellPage.query().has('true-moon') ||
      tidewellPage.stored('tidewell moon') === 'real';
    if (realMoon) {
      document.title = 'Tidewell - the true Moon';
    }
    tidewellPage.readSwitch(realMoon);
    return realMoon ? 1 : 0;
  },

  tidewellPageWritePlace__deps: ['$tidewellPage'],
  tidewellPageWritePlace: function (text, size) {
    const linked = tidewellPage.query().get('place');
    let kept = null;
    try {
      kept = JSON.parse(tidewellPage.stored('tidewell place'));
    } catch (error) {
      // A kept place that is no JSON is none.
    }
    let place = '';
    let from = tidewellPage.from.none;
    if (linked !== null) {
      [place, from] = [linked, tidewellPage.from.link];
    } else if (kept && typeof kept.place === 'string') {
      place = kept.place;
      from = kept.from === 'location' ? tidewellPage.from.location : tidewellPage.from.typed;
    }
    stringToUTF8(place, text, size);
    return from;
  },

  tidewellPageOfferPlaces__deps: ['$tidewellPage'],
  tidewellPageOfferPlaces: function (placeText, cities) {
    tidewellPage.element('sky-place-text').textContent = UTF8ToString(placeText);
    tidewellPage.keepCities(UTF8ToString(cities));
    tidewellPage.readyChooser();
    tidewellPage.element('sky-place').hidden = false;
  },

  tidewellPageKeepPlace__deps: ['$tidewellPage'],
  tidewellPageKeepPlace: function (place, from) {
    tidewellPage.store('tidewell place', JSON.stringify({
      place: UTF8ToString(place),
      from: from === tidewellPage.from.location ? 'location' : 'typed',
    }));
    // The times are then the browser's own zone's.
    tidewellPage.store('time zone', null);
    tidewellPage.startAgain();
  },

  tidewellPageDownload: function (text, fileName, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([UTF8ToString(text)], {type: UTF8ToString(type)}));
    link.download = UTF8ToString(fileName);
    link.click();
    URL.revokeObjectURL(link.href);
  },

  tidewellPageRefusePlace__deps: ['$tidewellPage'],
  tidewellPageRefusePlace: function (reason) {
    tidewellPage.fail(UTF8ToString(reason));
  },
});
