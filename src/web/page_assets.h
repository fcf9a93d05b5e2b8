/*
 * Holds the style and the script that webPage() copies into the page, as raw string literals that
 * end up in the binary. The style goes into the head; the script stands last in the body, after
 * the markup and the JSON it works on. Both find their elements by ids and classes written in
 * web_page.cpp, such as "obraz", "veta", "otazka" and "prubeh", so a name changed there must
 * change here too. Neither text is escaped on the way, so the style must not contain "</style" nor
 * the script "</script".
 */
#pragma once

// The page's style and script, written into every page: a page opened from
// a pupil's USB stick or a school's web has nothing to fetch.

inline constexpr const char kWebStyle[] = R"CSS(
*{box-sizing:border-box}
[hidden]{display:none!important}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;font:16px/1.45 "Liberation Sans",Tahoma,Arial,Helvetica,sans-serif;color:#000;background:#fff}
main{max-width:60rem;margin:0 auto;padding:.6rem}
h1{font-size:1.25rem;margin:.2rem 0}
.cisla{margin:0 0 .4rem;color:#333}
figure{margin:0}
#obraz{display:block;width:100%;height:auto;border:1px solid #999;background:#f0f0f0}
#obraz text{white-space:pre}
.u{font-family:"Liberation Sans",Tahoma,Arial,Helvetica,sans-serif}
.m{font-family:"Liberation Mono","Courier New",Courier,monospace}
#veta{font-size:1.15rem;margin:.5rem 0 .1rem;min-height:1.6em}
#radek{font-size:.9rem;color:#333;margin:0 0 .5rem}
nav{display:flex;flex-wrap:wrap;gap:.5rem;align-items:center;margin:.5rem 0}
button{font:inherit;min-height:2.75rem;padding:.3rem 1rem;border:1px solid #666;border-radius:.3rem;background:#f0f0f0;color:#000;cursor:pointer}
button:disabled{color:#777;cursor:default}
button:focus-visible{outline:3px solid #3a6ea5;outline-offset:2px}
#pocitadlo{margin-left:auto;color:#333}
#otazka{border:2px solid #3a6ea5;border-radius:.3rem;padding:.4rem .7rem;margin:.5rem 0}
#otazka h2{font-size:1rem;margin:0 0 .3rem}
#otazka-text{margin:0 0 .3rem;font-weight:bold}
#odpovedi button{display:block;width:100%;text-align:left;margin:.3rem 0}
#verdikt,#skore{margin:.3rem 0}
details{margin:.6rem 0}
summary{cursor:pointer;font-weight:bold;padding:.3rem 0}
.tabulka{overflow-x:auto}
table{border-collapse:collapse;font-size:.9rem}
th,td{border:1px solid #bbb;padding:.15rem .4rem;text-align:left;vertical-align:top}
td:first-child,th:first-child{text-align:right}
tr[aria-current]{background:#ffff80}
.klavesy{font-size:.85rem;color:#333}
@media print{nav,#otazka,.klavesy{display:none}}
)CSS";

// The state is pos, the step shown, and phase. If step 3 has a question, forward() at step 2 goes
// from "closed" to "asking"; answer() makes it "answered", a second forward() "revealed", and the
// next one closes the question and moves to 3. backward() on an open question closes it without
// moving. record() files the choice under the coming step and keeps the first one until restart().
// place() moves the parsed nodes of the picture itself but clones those of balls and captions, and
// clones an id listed twice, since a node can stand in one place only.
inline constexpr const char kWebScript[] = R"JS(
(function () {
  'use strict';
  var NS = 'http://www.w3.org/2000/svg';
  function $(id) { return document.getElementById(id); }
  var D = JSON.parse($('data').textContent);
  var art = $('kresba'), balls = $('kulicky'), over = $('popisky'), title = $('popis');
  var sentence = $('veta'), facts = $('radek'), counter = $('pocitadlo');
  var back = $('zpet'), next = $('dal'), again = $('znovu');
  var quiz = $('otazka'), quizText = $('otazka-text'), verdict = $('verdikt'), tally = $('skore');
  var choices = Array.prototype.slice.call(document.querySelectorAll('#odpovedi button'));
  var rows = Array.prototype.slice.call(document.querySelectorAll('#prubeh tbody tr'));
  var last = D.steps.length - 1;

  // The texts the script writes come from the program, in its language,
  // with "%1", "%2" where the numbers go, in whatever order the language
  // puts them: say(D.texts.step, 3, 22).
  function say(text) {
    var args = arguments;
    return text.replace(/%(\d)/g, function (all, k) { return k < args.length ? String(args[k]) : all; });
  }

  // The shapes of a step are numbers into one table of SVG snippets, as
  // ranges: "0-57,60"; most of a picture is the same from step to step.
  function ids(text) {
    var out = [];
    if (!text) return out;
    text.split(',').forEach(function (part) {
      var r = part.split('-'), a = +r[0], b = r.length > 1 ? +r[1] : a;
      for (var k = a; k <= b; ++k) out.push(k);
    });
    return out;
  }
  D.steps.forEach(function (s) { s.g = ids(s.g); s.o = ids(s.o); });
  D.balls = D.balls.map(ids);

  // The snippets are parsed once, all together, before the first step; a
  // step then only moves shapes in and out, never builds them again.
  var holder = document.createElementNS(NS, 'g');
  holder.innerHTML = D.ops.map(function (markup) { return '<g>' + markup + '</g>'; }).join('');
  var parsed = Array.prototype.map.call(holder.children, function (g) { return Array.prototype.slice.call(g.childNodes); });
  var stamp = [], turn = 0;
  function place(list, into, fresh) {
    ++turn;
    var want = [];
    list.forEach(function (id) {
      var copy = fresh || stamp[id] === turn;
      stamp[id] = turn;
      parsed[id].forEach(function (n) { want.push(copy ? n.cloneNode(true) : n); });
    });
    if (fresh) {
      into.replaceChildren.apply(into, want);
      return;
    }
    // Shapes that stay where they were are left alone: the browser lays
    // out again only what came or went.
    var keep = new Set(want);
    Array.prototype.slice.call(into.childNodes).forEach(function (n) { if (!keep.has(n)) into.removeChild(n); });
    var at = into.firstChild;
    want.forEach(function (n) {
      if (n === at) at = at.nextSibling;
      else into.insertBefore(n, at);
    });
  }
  function draw(k) {
    var s = D.steps[k];
    place(s.g, art, false);
    balls.replaceChildren.apply(balls, s.b.map(function (b) {
      var g = document.createElementNS(NS, 'g');
      g.setAttribute('transform', 'translate(' + b[0] + ' ' + b[1] + ')');
      place(D.balls[b[2]], g, true);
      return g;
    }));
    place(s.o, over, true);
  }

  // As in the program: a question before a step that decides, answered
  // or shown, then the step; the first answer to each question counts.
  var pos = 0, phase = 'closed', chosen = -1, answers = {}, drawn = -1, told = 0;
  function asked() { return phase === 'closed' ? null : D.steps[pos + 1].q; }
  function record(choice) {
    var q = asked();
    if (!(pos + 1 in answers)) answers[pos + 1] = { choice: choice, right: choice === q.right };
  }
  function answerAt(k) {
    var a = answers[k];
    if (!a) return '';
    return a.choice < 0 ? D.texts.shown : say(a.right ? D.texts.right : D.texts.wrong, 'ABCD'.charAt(a.choice));
  }
  function score() {
    var right = 0, given = 0, any = false;
    for (var k in answers) {
      any = true;
      if (answers[k].choice >= 0) { ++given; if (answers[k].right) ++right; }
    }
    return any ? say(D.texts.score, right, given) : '';
  }
  function show() {
    var s = D.steps[pos];
    if (drawn !== pos) { draw(pos); drawn = pos; }
    // Before a question the step keeps back its answer (its sentence, the
    // picture's title, its row) until the class gives it or is shown it.
    var now = s.held && (phase === 'closed' || phase === 'asking') ? s.held : s;
    if (told !== pos || sentence.textContent !== now.sentence) { sentence.textContent = now.sentence; told = pos; }
    title.textContent = now.title;
    facts.textContent = s.facts;
    counter.textContent = say(D.texts.step, pos + 1, D.steps.length);
    rows.forEach(function (r, k) {
      r.hidden = k > pos;
      if (k === pos) r.setAttribute('aria-current', 'step'); else r.removeAttribute('aria-current');
      if (!D.predict) return;
      r.lastElementChild.textContent = answerAt(k);
      var what = r.lastElementChild.previousElementSibling;
      if (D.steps[k].held) what.textContent = (k === pos ? now : D.steps[k]).sentence;
    });
    var q = asked();
    if (q) {
      quiz.hidden = false;
      quizText.textContent = q.text;
      choices.forEach(function (b, k) {
        b.hidden = k >= q.answers.length;
        if (b.hidden) return;
        var mark = phase !== 'asking' && k === q.right ? '  ✓' : phase !== 'asking' && k === chosen ? '  ✗' : '';
        b.textContent = 'ABCD'.charAt(k) + '  ' + q.answers[k] + mark;
        b.setAttribute('aria-label', 'ABCD'.charAt(k) + ': ' + q.answers[k]);
      });
      verdict.textContent = phase === 'answered' ? (chosen === q.right ? q.ok : q.wrong) : phase === 'revealed' ? q.shown : '';
      tally.textContent = '';
    } else {
      var end = D.predict && pos === last ? score() : '';
      quiz.hidden = !end;
      quizText.textContent = '';
      choices.forEach(function (b) { b.hidden = true; });
      verdict.textContent = '';
      tally.textContent = end;
    }
    back.disabled = pos === 0 && phase === 'closed';
    next.disabled = pos === last && phase === 'closed';
  }
  function forward() {
    if (phase === 'asking') { record(-1); phase = 'revealed'; }
    else if (phase !== 'closed') { phase = 'closed'; chosen = -1; ++pos; }
    else if (pos >= last) return;
    else if (D.predict && D.steps[pos + 1].q) { phase = 'asking'; chosen = -1; }
    else ++pos;
    show();
  }
  function backward() {
    if (phase !== 'closed') { phase = 'closed'; chosen = -1; }
    else if (pos > 0) --pos;
    show();
  }
  function restart() { pos = 0; phase = 'closed'; chosen = -1; answers = {}; show(); }
  function answer(k) {
    var q = asked();
    if (phase !== 'asking' || k >= q.answers.length) return;
    record(k);
    chosen = k;
    phase = 'answered';
    show();
  }

  next.addEventListener('click', forward);
  back.addEventListener('click', backward);
  again.addEventListener('click', restart);
  choices.forEach(function (b, k) { b.addEventListener('click', function () { answer(k); }); });
  // A presentation clicker sends PageDown and PageUp.
  document.addEventListener('keydown', function (e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    var key = e.key;
    if (key === 'ArrowRight' || key === 'PageDown') forward();
    else if (key === 'ArrowLeft' || key === 'PageUp') backward();
    else if (key === 'Home') restart();
    else if (D.predict && key.length === 1 && 'abcdABCD'.indexOf(key) >= 0) answer('abcd'.indexOf(key.toLowerCase()));
    else return;
    e.preventDefault();
  });
  $('nav').hidden = false;
  $('klavesy').hidden = false;
  show();
})();
)JS";
