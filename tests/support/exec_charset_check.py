#!/usr/bin/env python3
"""Compiles, for syntax only, every source of the build in which a narrow
string or character literal with characters outside ASCII stands where its
bytes may count at compile time (in the source or in a header of ours it
includes), with those literals as UTF-8 in place of GBK.

The normal build turns such literals into GBK; clang, which builds the fuzz
targets, cannot and keeps them UTF-8. Code that depends on their bytes at
compile time (a static_assert on a literal's size, an array sized for its
GBK bytes) then builds here and breaks only there. The fuzz build itself
takes too long for every run; this finds the same fault without clang, in
seconds: only the few sources where such a literal stands in a constant
context are compiled (the rest cannot depend on its bytes as they build).

Usage: exec_charset_check.py BUILD_DIR [JOBS]
"""
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


# Where a literal's bytes can count at compile time: in a constant
# expression, as the operand of sizeof, or in a char array declared from it.
CONSTANT_CONTEXT = re.compile(
    r'\b(constexpr|consteval|constinit|static_assert|alignof|template|string_view)\b|'
    r'std::(size|ssize|extent|char_traits)\b|\bchar\b[^;=]*\[[^\]]*\]\s*=|\bsizeof\s*\(?\s*$')


# Comments, literals (with their prefix) and statement ends, in the order
# they stand; a quote after a digit separates digits (1'000) and is no literal.
TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/'
    r'|(?P<prefix>\b(?:u8|u|U|L))?(?:R"(?P<delim>[^(\s]{0,16})\(.*?\)(?P=delim)"'
    r'|"(?:\\.|[^"\\\n])*"|(?:(?<=[uUL8])(?<=\b[uUL])|(?<=\bu8)|(?<![0-9A-Za-z_]))\'(?:\\.|[^\'\\\n])*\')'
    r'|[;{}]',
    re.S)
BEYOND_ASCII = re.compile(r'[^\x00-\x7f]')


def constant_literal(text):
    """True when a narrow string or character literal outside comments holds
    a character above ASCII in a statement that may count its bytes at
    compile time (see CONSTANT_CONTEXT; a character literal always counts).
    Literals with an encoding prefix (u8, u, U, L) are the same for every
    compiler and are skipped."""
    if not BEYOND_ASCII.search(text):
        return False
    context, last = [], 0  # the statement's code so far, without comments and literals
    for token in TOKEN.finditer(text):
        word = token.group(0)
        context.append(text[last:token.start()])
        last = token.end()
        if word in ';{}':
            context = []
        elif word[0] == '/':
            context.append(' ')
        elif not token.group('prefix') and BEYOND_ASCII.search(word) and \
                (word[0] == "'" or CONSTANT_CONTEXT.search(''.join(context))):
            return True
        else:
            context.append('""')
    return False


# What the scan must select and what it must leave, checked at every run:
# a scan that selects nothing would let every fault through unseen.
SCAN_CASES = [
    ('constexpr char k[] = "，。";', True),
    ('const char kLayout[] = "<a b=\'东\'/>";', True),
    ('static_assert(sizeof("中") == 3);', True),
    ('f(sizeof("中"));', True),
    ("int x = '中';", True),
    ('constexpr char k[] =  // the marks\n    "中";', True),
    ('constexpr const char* k = R"x(中)x";', True),
    ('const char* p = "中";', False),
    ('snprintf(b, sizeof b, "中%d", 1);', False),
    ('f("sizeof", "中");', False),
    ('g("a;b"); constexpr int n = 1; h("中");', False),
    ('// constexpr "中"\nf("中");', False),
    ('/* sizeof("中") */ f("中");', False),
    ("int x = 1'000; f(\"中\");", False),
    ('constexpr auto k = u8"中";', False),
    ("constexpr auto k = L'中';", False),
    ('x = R"(中)"; constexpr int a = 1;', False),
]


def main():
    wrong = [text for text, wanted in SCAN_CASES if constant_literal(text) != wanted]
    if wrong:
        print('the scan misreads: ' + ' | '.join(repr(text) for text in wrong))
        return 1
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as f:
        entries = json.load(f)

    texts, verdicts = {}, {}

    def text_of(path):
        if path not in texts:
            with open(path, encoding='utf-8', errors='replace') as f:
                texts[path] = f.read()
        return texts[path]

    def holds(path):
        if path not in verdicts:
            verdicts[path] = constant_literal(text_of(path))
        return verdicts[path]

    direct = {}

    def includes(path, roots):
        """Our headers the file includes itself."""
        key = (path, roots)
        if key not in direct:
            direct[key] = []
            for name in INCLUDE.findall(text_of(path)):
                for root in (os.path.dirname(path),) + roots:
                    candidate = os.path.normpath(os.path.join(root, name))
                    if os.path.isfile(candidate):
                        direct[key].append(candidate)
                        break
        return direct[key]

    def headers(path, roots):
        """Our headers the file includes, and theirs, each once."""
        found, todo = {path}, [path]
        while todo:
            for header in includes(todo.pop(), roots):
                if header not in found:
                    found.add(header)
                    todo.append(header)
        found.discard(path)
        return sorted(found)

    # What to compile: a source with such a literal itself, and a header
    # with one, once, as a source of its own that includes it (with the
    # flags of a source that includes it). The literal counts where it
    # stands, so the header's other includers need no compile of their own.
    work = {}
    checked = set()
    for entry in entries:
        source = os.path.normpath(os.path.join(entry['directory'], entry['file']))
        # Sources the build writes itself (unity batches of the test programs)
        # are left out: none of them is part of the fuzz build.
        if source.startswith(build + os.sep) or source in checked:
            continue
        checked.add(source)
        args = shlex.split(entry['command']) if 'command' in entry else list(entry['arguments'])
        if not any(a.startswith('-fexec-charset=') for a in args):
            continue  # a source the build compiles without GBK literals
        roots = tuple(a[2:] for a in args if a.startswith('-I') and len(a) > 2)
        files = [source] + [h for h in headers(source, roots) if h not in work]
        files = [f for f in files if holds(f)]
        if not files:
            continue
        out, skip = [], False
        for a in args[:-1] if os.path.normpath(os.path.join(entry['directory'], args[-1])) == source else args:
            if skip:
                skip = False
            elif a in ('-o', '-MT', '-MF', '-include'):
                skip = True
            elif a in ('-c', '-MD', '-Winvalid-pch', source, entry['file']):
                pass
            elif a.startswith('-fexec-charset='):
                out.append('-fexec-charset=UTF-8')
            else:
                out.append(a)
        for f in files:
            work[f] = (entry['directory'], out + ['-fsyntax-only', '-x', 'c++', '-'], f'#include "{f}"\n')

    def run(item):
        path, (directory, args, main_text) = item
        done = subprocess.run(args, cwd=directory, input=main_text, capture_output=True, text=True, errors='replace')
        return path, done.returncode, done.stdout + done.stderr

    failed = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for path, code, output in pool.map(run, sorted(work.items())):
            if code != 0:
                failed += 1
                print(f'{path}: does not build with its literals as UTF-8 (as clang builds it)\n{output}')
    print(f'{len(work)} files with literals beyond ASCII in constant contexts checked, {failed} failed:')
    for path in sorted(work):
        print(f'  {path}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
