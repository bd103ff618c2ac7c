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
A header's literal is compiled in every source that includes it, as any of
them may count its bytes (a static_assert on a header's array or macro).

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
# expression, as the operand of sizeof, in a char array (not an array of
# pointers) initialised from it, braced or not, of one or more dimensions, or
# as the body of a macro, which may stand in any of these where it is used.
CONSTANT_CONTEXT = re.compile(
    r'\b(constexpr|consteval|constinit|static_assert|alignof|template|string_view)\b|'
    r'std::(size|ssize|extent|char_traits)\b|\bchar\b[^;=*]*\[[^\]]*\]\s*[={]|\bsizeof\s*\(?\s*$|'
    r'^#\s*define\b')


# A brace opens a block (a body, a scope) when the code before it in its
# statement is empty or ends as a body's head does (a constructor's body
# follows its members' braced initialisers), or when the statement declares
# a class, enum or namespace; any other brace opens an initialiser, which
# stays part of its statement.
BLOCK_HEAD = re.compile(
    r'(?:^|[)}:]|\b(?:else|do|try|const|override|final|noexcept|mutable))\s*$|'
    r'\b(?:struct|class|union|enum|namespace|extern)\b[^=]*$')


# Comments, literals (with their prefix), statement ends, braces, the start
# of a preprocessor directive and the end of a line, in the order they stand;
# a quote after a digit separates digits (1'000) and is no literal.
TOKEN = re.compile(
    r'//[^\n]*|/\*.*?\*/'
    r'|(?P<prefix>\b(?:u8|u|U|L))?(?:R"(?P<delim>[^(\s]{0,16})\(.*?\)(?P=delim)"'
    r'|"(?:\\.|[^"\\\n])*"|(?:(?<=[uUL8])(?<=\b[uUL])|(?<=\bu8)|(?<![0-9A-Za-z_]))\'(?:\\.|[^\'\\\n])*\')'
    r'|(?P<directive>(?<![^\n])[ \t]*\#)|(?<!\\)(?<!\\\r)\n|[;{}]',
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
    braces = []  # for each open brace: True when it opens a block
    outside = None  # within a directive (it ends with its line): the code around it
    for token in TOKEN.finditer(text):
        word = token.group(0)
        context.append(text[last:token.start()])
        last = token.end()
        if word == '\n':
            if outside:
                (context, braces), outside = outside, None
            else:
                context.append(' ')
        elif token.group('directive') and not outside:
            # A directive may stand inside a statement (an #if in a table);
            # the statement goes on after it as if it were not there. (A
            # '#' starting a macro's continued line is no directive.)
            outside = (context, braces[:])
            context = ['#']
        elif token.group('directive'):
            context.append('#')
        elif word == ';':
            context = []
        elif word == '{':
            braces.append(bool(BLOCK_HEAD.search(''.join(context).strip())))
            context = [] if braces[-1] else context + ['{']
        elif word == '}':
            if braces.pop() if braces else True:
                context = []
            else:
                context.append('}')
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
    ('constexpr char k[] = {"，。"};', True),
    ('const char k[][3] = {"，", "。"};', True),
    ('char k[][3]{"，"};', True),
    ('constexpr Entry k[] = {{1, {"东"}}, {2, "中"}};', True),
    ('const char k[][4] = {\n#if A\n    "东",\n#endif\n    "中"};', True),
    ('#define M "，"', True),
    ('#define M \\\n    "，"', True),
    ('#define M 1\nf("中");', False),
    ('#define S(x) \\\n  #x\nconst char* p = "中";', False),
    ('const char* const k[] = {"东", "南"};', False),
    ('const std::vector<std::string> k = {"中"};', False),
    ('constexpr int F() { return 1; } f("中");', False),
    ('template <typename T> struct X { void F() { g("中"); } };', False),
    ('template <typename T> S<T>::S() : a_{1} { f("中"); }', False),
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

    # What to compile: every source with such a literal, in itself or in a
    # header of ours it includes. A header's literal is compiled in each of
    # its includers, as each may count its bytes (a static_assert on the
    # size of a header's array or macro, in the source that includes it).
    work = {}
    for entry in entries:
        source = os.path.normpath(os.path.join(entry['directory'], entry['file']))
        # Sources the build writes itself (unity batches of the test programs)
        # are left out: none of them is part of the fuzz build.
        if source.startswith(build + os.sep) or source in work:
            continue
        args = shlex.split(entry['command']) if 'command' in entry else list(entry['arguments'])
        if not any(a.startswith('-fexec-charset=') for a in args):
            continue  # a source the build compiles without GBK literals
        roots = tuple(a[2:] for a in args if a.startswith('-I') and len(a) > 2)
        if not any(holds(f) for f in [source] + headers(source, roots)):
            continue
        out, skip = [], False
        for a in args:
            if skip:
                skip = False
            elif a in ('-o', '-MT', '-MF', '-include'):
                skip = True  # the precompiled header, built for GBK, does not fit UTF-8
            elif a in ('-c', '-MD', '-Winvalid-pch', entry['file']) or \
                    os.path.normpath(os.path.join(entry['directory'], a)) == source:
                pass
            elif a.startswith('-fexec-charset='):
                out.append('-fexec-charset=UTF-8')
            else:
                out.append(a)
        work[source] = (entry['directory'], out + ['-fsyntax-only', source])

    def run(item):
        source, (directory, args) = item
        done = subprocess.run(args, cwd=directory, capture_output=True, text=True, errors='replace')
        return source, done.returncode, done.stdout + done.stderr

    failed = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, code, output in pool.map(run, sorted(work.items())):
            if code != 0:
                failed += 1
                print(f'{source}: does not build with its literals as UTF-8 (as clang builds it)\n{output}')
    print(f'{len(work)} sources with literals beyond ASCII in constant contexts (their own or their headers\') checked, {failed} failed:')
    for path in sorted(work):
        print(f'  {path}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
