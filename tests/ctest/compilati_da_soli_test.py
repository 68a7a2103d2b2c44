#!/usr/bin/env python3
"""Every source and test file compiles on its own, not only inside the batch of files that the CI
build compiles as one translation unit (its unity build): a file that uses a name which only
another file of its batch declares compiles there and fails in a build without batches.

Compiling every file alone costs as much as a whole build more, so the check takes the files that
changed: those that differ from the commit this check last passed on in this build folder; with no
such commit (a fresh build folder), from where the branch left "main", or else from the parent
commit, together with the changes not yet committed. Each .cpp is compiled alone (syntax only, with
the flags and precompiled headers of its target, as the build has them); each header alone in a
translation unit of its own, with the flags of a .cpp of its folder. "--tutti" checks every file.

Usage: compilati_da_soli_test.py <source folder> <build folder> [--tutti] [--lavori <n>]"""

import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

ESTENSIONI = (".cpp", ".h")
CARTELLE = ("src/", "tests/", "bench/", "cmake/")
INCLUSIONE = re.compile(r'^\s*#include\s+"([^"]+\.cpp)"', re.MULTILINE)
INTESTAZIONE = re.compile(r'^\s*#include\s+"([^"]+\.h)"', re.MULTILINE)


def git(sorgenti, *argomenti):
    fatto = subprocess.run(["git", "-C", sorgenti, *argomenti], capture_output=True, text=True)
    return fatto.stdout.strip() if fatto.returncode == 0 else None


def base_del_confronto(sorgenti, registro):
    """The commit the changes are counted from, and what it is; None when there is none."""
    if os.path.exists(registro):
        with open(registro) as f:
            ultimo = f.read().strip()
        if ultimo and git(sorgenti, "merge-base", "--is-ancestor", ultimo, "HEAD") is not None:
            return ultimo, "the last commit checked here"
    testa = git(sorgenti, "rev-parse", "HEAD")
    if testa is None:
        return None, "no commit"
    if git(sorgenti, "rev-parse", "--verify", "--quiet", "refs/heads/main") is not None:
        partenza = git(sorgenti, "merge-base", "HEAD", "main")
        if partenza and partenza != testa:
            return partenza, "where the branch left main"
    genitore = git(sorgenti, "rev-parse", "--verify", "--quiet", "HEAD~1")
    if genitore:
        return genitore, "the parent commit"
    return "HEAD", "the commit itself"


def file_cambiati(sorgenti, base):
    nomi = set()
    if base is not None:
        elenco = git(sorgenti, "diff", "--name-only", "--diff-filter=ACMR", base)
        nomi.update((elenco or "").splitlines())
    nuovi = git(sorgenti, "ls-files", "--others", "--exclude-standard")
    nomi.update((nuovi or "").splitlines())
    return sorted(n for n in nomi if n.endswith(ESTENSIONI) and n.startswith(CARTELLE))


def tutti_i_file(sorgenti):
    elenco = git(sorgenti, "ls-files")
    if elenco is not None:
        nomi = elenco.splitlines()
    else:
        nomi = []
        for cartella in CARTELLE:
            for radice, _, files in os.walk(os.path.join(sorgenti, cartella)):
                nomi += [os.path.relpath(os.path.join(radice, f), sorgenti) for f in files]
    return sorted(n for n in nomi if n.endswith(ESTENSIONI) and n.startswith(CARTELLE))


def comandi_per_file(costruzione):
    """The compile command of every .cpp the build compiles, also of those inside a batch."""
    with open(os.path.join(costruzione, "compile_commands.json")) as f:
        voci = json.load(f)
    comandi = {}
    for voce in voci:
        argomenti = voce["arguments"] if "arguments" in voce else shlex.split(voce["command"])
        sorgente = os.path.normpath(os.path.join(voce["directory"], voce["file"]))
        oggetto = voce.get("output") or (argomenti[argomenti.index("-o") + 1] if "-o" in argomenti else "")
        # A target not built here (a build of some targets only) has no generated files to compile
        # its files with: they are left out.
        if oggetto and not os.path.exists(os.path.join(voce["directory"], oggetto)):
            continue
        dati = (voce["directory"], argomenti, sorgente)
        if "/Unity/unity_" in sorgente:
            with open(sorgente) as f:
                for incluso in INCLUSIONE.findall(f.read()):
                    comandi.setdefault(os.path.normpath(incluso), dati)
        else:
            comandi.setdefault(sorgente, dati)
    return comandi


def file_per_intestazione(comandi, sorgenti):
    """For each header of the suite, the .cpp whose flags compile it: its own .cpp beside it, else
    one that includes it, else one of its folder (a header is compiled as the targets that use it
    compile it, with their include folders and precompiled headers)."""
    inclusori = {}
    for percorso in sorted(comandi):
        if not percorso.startswith(sorgenti + os.sep):
            continue
        try:
            with open(percorso, errors="replace") as f:
                testo = f.read()
        except OSError:
            continue
        for incluso in INTESTAZIONE.findall(testo):
            inclusori.setdefault(os.path.basename(incluso), []).append((incluso, percorso))
    per_cartella = {}
    for percorso in sorted(comandi):
        per_cartella.setdefault(os.path.dirname(percorso), percorso)

    def scegli(file):
        proprio = os.path.splitext(file)[0] + ".cpp"
        if proprio in comandi:
            return proprio
        for incluso, percorso in inclusori.get(os.path.basename(file), []):
            vicino = os.path.normpath(os.path.join(os.path.dirname(percorso), incluso))
            if vicino == file or file.endswith(os.sep + os.path.normpath(incluso)):
                return percorso
        return per_cartella.get(os.path.dirname(file))

    return scegli


def da_solo(argomenti, sorgente, file):
    """The command compiling `file` alone, syntax only, where `argomenti` compiled `sorgente`."""
    fuori = []
    salta = False
    for a in argomenti:
        if salta:
            salta = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            salta = True
            continue
        if a in ("-c", "-MD", "-MMD"):
            continue
        if os.path.normpath(a) == sorgente:
            continue
        fuori.append(a)
    return fuori[:1] + ["-fsyntax-only"] + fuori[1:] + [file]


def main():
    sorgenti, costruzione = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    tutti = "--tutti" in sys.argv
    lavori = int(sys.argv[sys.argv.index("--lavori") + 1]) if "--lavori" in sys.argv else 2
    registro = os.path.join(costruzione, "compilati_da_soli.commit")
    if tutti:
        nomi, origine = tutti_i_file(sorgenti), "every file"
    else:
        base, origine = base_del_confronto(sorgenti, registro)
        nomi = file_cambiati(sorgenti, base)
        origine = f"the files changed since {origine}" + (f" ({base[:12]})" if base else "")
    comandi = comandi_per_file(costruzione)
    per_intestazione = file_per_intestazione(comandi, sorgenti)

    lavoro = []
    saltati = []
    with tempfile.TemporaryDirectory() as temporanea:
        for nome in nomi:
            file = os.path.join(sorgenti, nome)
            if nome.endswith(".cpp"):
                if file not in comandi:
                    saltati.append(nome)  # not compiled in this build (an option left off, not built)
                    continue
                cartella, argomenti, sorgente = comandi[file]
                lavoro.append((nome, cartella, da_solo(argomenti, sorgente, file)))
            else:
                vicino = per_intestazione(file)
                if vicino is None:
                    saltati.append(nome)
                    continue
                cartella, argomenti, sorgente = comandi[vicino]
                unita = os.path.join(temporanea, f"intestazione_{len(lavoro)}.cpp")
                with open(unita, "w") as f:
                    f.write(f'#include "{file}"\n')
                lavoro.append((nome, cartella, da_solo(argomenti, sorgente, unita)))

        def compila(voce):
            nome, cartella, comando = voce
            fatto = subprocess.run(comando, cwd=cartella, capture_output=True, text=True)
            return nome, fatto.returncode, fatto.stderr

        falliti = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, lavori)) as esecutore:
            for nome, codice, errori in esecutore.map(compila, lavoro):
                if codice != 0:
                    falliti.append(nome)
                    righe = errori.splitlines()
                    print(f"{nome} does not compile on its own:")
                    print("\n".join(righe[:15]) + ("\n..." if len(righe) > 15 else ""))

    print(f"{len(lavoro)} of {origine} compiled on their own, {len(falliti)} failed"
          + (f"; not in this build: {', '.join(saltati)}" if saltati else ""))
    if falliti:
        return 1
    testa = git(sorgenti, "rev-parse", "HEAD")
    if testa:
        with open(registro, "w") as f:
            f.write(testa + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
