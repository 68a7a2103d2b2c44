/*
 * Decides, student by student, whether a scrutiny run treats him, skips him or stops, and holds
 * the lookups this needs. The filter goes from the cheapest test to the dearest: the surname range
 * in memory, then the curriculum, then the question to the person. Curricula come either from a
 * query for the one student or, inside a register import, from rows of the whole year that the
 * run's memory keeps. A failed lookup is shown and then looks to the caller like a record that was
 * not found.
 */
#include "exchange/scrutiny/selezione_studenti.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/messaggi.h"

namespace exchange::scrutiny {

namespace {

// The curricula of one year that a run has read, kept by the run's memory.
struct Curricoli_Della_Corsa {
  // Set before the rows are requested, so a read that fails is not repeated for every further
  // student of that year.
  bool letti = false;
  QString anno;
  // Points to rows held by the run's memory and is not owned here. While it is null, each student
  // is read with his own query.
  const output::Righe_Per_Chiave* tutte = nullptr;
};

}  // namespace

// Returns the first row found for the year even if its flag is 0; it does not look on for an
// active one. Testing the flag is left to the caller.
std::optional<Curricolo_Alunno> Leggi_Curricolo_Alunni(platform::Ambiente& ambiente, const Selezioni_Studenti& sel,
                                                       bool soloClasse, const QString& alunno,
                                                       const QString& anno) {
  try {
    const QString colonne = QStringLiteral(
        "SELECT fs_sit_as, fs_sit_flg_act, fs_sit_sc_id, fs_sit_cla_id, fs_sit_pstd_id FROM tb_alu_sit ");
    // The register import asks for every student of its file: inside its run the curricula of the
    // year are read once. A student they do not name is read on his own.
    std::optional<platform::db::Recordset> dellaCorsa;
    output::Memo_Letture& memo = output::memo_letture(ambiente);
    // With soloClasse the shared rows are not used, because they are chosen by year alone and
    // could give a row of another school or class. Outside a run there is no shared object and the
    // pointer is null.
    if (Curricoli_Della_Corsa* corsa = soloClasse ? nullptr : memo.dellaCorsa<Curricoli_Della_Corsa>()) {
      if (!corsa->letti || corsa->anno != anno) {
        corsa->letti = true;
        corsa->anno = anno;
        // The order of the columns matters: after the key, positions 0 to 4 are year, active flag,
        // school, class and study plan, and the code below reads them by these numbers. Ordering
        // by fs_sit_progr makes the lowest number a student's first row.
        corsa->tutte = memo.righe(
            ambiente.connessione(),
            QStringLiteral(
                "SELECT fs_sit_alu_id AS chiave, fs_sit_as, fs_sit_flg_act, fs_sit_sc_id, fs_sit_cla_id, "
                "fs_sit_pstd_id FROM tb_alu_sit WHERE fs_sit_as = ? ORDER BY fs_sit_alu_id, fs_sit_progr"),
            {anno});
      }
      if (corsa->tutte && corsa->tutte->conosce(alunno)) {
        // His first row of the year, read where the run keeps it: no recordset made for each of
        // thousands of students.
        const std::optional<output::Lettura_Codice> prima = corsa->tutte->primaRiga(alunno);
        if (!prima) return std::nullopt;
        // The year is checked again as exact text. If the first row differs, all his rows go
        // through the common loop below, which applies the same test to each.
        if (prima->testo(0) == anno) {
          Curricolo_Alunno c;
          const QVariant attivo = prima->valore(1);
          c.flagAttivo = attivo.isNull() ? 0 : attivo.toInt();
          c.scuola = prima->testo(2);
          c.classe = prima->testo(3);
          c.piano = prima->testo(4);
          return c;
        }
        dellaCorsa = corsa->tutte->righe(alunno);
      }
    }
    // Whichever source is chosen, the loop below reads it by the same column names, so a column
    // added to one SELECT must be added to the other.
    platform::db::Recordset rs =
        dellaCorsa ? std::move(*dellaCorsa)
        : soloClasse
            ? ambiente.connessione().query(
                  colonne +
                      QStringLiteral("WHERE fs_sit_alu_id = ? AND fs_sit_sc_id = ? AND fs_sit_cla_id = ? "
                                     "ORDER BY fs_sit_as"),
                  {alunno, sel.scuola, sel.classe})
            : ambiente.connessione().query(
                  colonne + QStringLiteral("WHERE fs_sit_alu_id = ? ORDER BY fs_sit_as DESC"), {alunno});
    for (; !rs.eof(); rs.moveNext()) {
      // The queries for a single student do not restrict the year, so his other years pass through
      // here. With rows for 2024, 2023 and 2022 and anno "2023", the second is returned.
      if (rs.text(QStringLiteral("fs_sit_as")) != anno) continue;
      Curricolo_Alunno c;
      c.flagAttivo = rs.isNull(QStringLiteral("fs_sit_flg_act")) ? 0 : rs.value(QStringLiteral("fs_sit_flg_act")).toInt();
      c.scuola = rs.text(QStringLiteral("fs_sit_sc_id"));
      c.classe = rs.text(QStringLiteral("fs_sit_cla_id"));
      c.piano = rs.text(QStringLiteral("fs_sit_pstd_id"));
      return c;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Curricolo_Alunni"), e);
  }
  // Reached when no row fits and also after an error was shown. Filtra_Selezioni skips the student
  // in both cases and the run goes on.
  return std::nullopt;
}

bool Leggi_Id_Classe_Alunno(platform::Ambiente& ambiente, const QString& scuola, const QString& anno,
                            const QString& classe) {
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_classi_id FROM tb_alu_classi WHERE fs_classi_sc_id = ? AND fs_classi_as = ? AND "
                       "fs_classi_id = ?"),
        {scuola, anno, classe});
    return !rs.eof();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Classe_Alunno"), e);
  }
  // A failed read gives the same answer as a class that does not exist, after its message.
  return false;
}

std::optional<Alunno_Trovato> Leggi_Id_Alunno(platform::Ambiente& ambiente, bool perCodiceFiscale,
                                              const QString& chiave) {
  try {
    // Only the column name is chosen here, from two fixed texts; the key itself is passed as a
    // parameter.
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_alu_cogn, fs_alu_nome, fs_alu_id FROM tb_alu_alunni WHERE ") +
            (perCodiceFiscale ? QStringLiteral("fs_alu_cf = ?") : QStringLiteral("fs_alu_id = ?")),
        {chiave});
    if (rs.eof()) return std::nullopt;
    return Alunno_Trovato{rs.text(QStringLiteral("fs_alu_cogn")), rs.text(QStringLiteral("fs_alu_nome")),
                          rs.text(QStringLiteral("fs_alu_id"))};
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Alunno"), e);
  }
  return std::nullopt;
}

Esito_Filtro Filtra_Selezioni(platform::Ambiente& ambiente, Selezioni_Studenti& sel, const QString& codAlu,
                              QString& ultIdAlu, const QString& cognome, const QString& nome,
                              const QString& alunno, Curricolo_Alunno* curricolo) {
  // This changes the caller's selection, so it holds for the following students too. With only
  // "ROSSI" given, both limits become "ROSSI", and "ROSSINI ANNA" passes as well because only the
  // first five characters are compared.
  if (sel.codFi.isEmpty() && !sel.codIn.isEmpty()) sel.codFi = sel.codIn;
  const QString nominativo = (cognome + QLatin1Char(' ') + nome).toUpper();
  if (!sel.codIn.isEmpty() && nominativo.left(sel.codIn.size()).compare(sel.codIn, Qt::CaseSensitive) < 0)
    return Esito_Filtro::Salta;
  // The name is cut to the length of the limit so that the upper end includes every name starting
  // with it. With "M", "MORI ANNA" is compared as "M" and stays, while "NERI" is left out.
  // Compared whole, "MORI ANNA" would sort after "M" and be lost.
  if (!sel.codFi.isEmpty() && nominativo.left(sel.codFi.size()).compare(sel.codFi, Qt::CaseSensitive) > 0)
    return Esito_Filtro::Salta;
  // The export looks up alunno and the register import codAlu, so an export call must pass alunno,
  // which is empty by default. The offline-scrutiny import has no curriculum test.
  if (sel.modo == Modo_Scrutinio::Esporta) {
    const std::optional<Curricolo_Alunno> c = Leggi_Curricolo_Alunni(ambiente, sel, true, alunno, sel.anno);
    if (!c || c->flagAttivo == 0) return Esito_Filtro::Salta;
  } else if (sel.modo == Modo_Scrutinio::Importa_Registro) {
    const std::optional<Curricolo_Alunno> c = Leggi_Curricolo_Alunni(ambiente, sel, false, codAlu, sel.anno);
    if (!c || c->flagAttivo == 0) return Esito_Filtro::Salta;
    // Filled before the question below, so the caller's curriculum is set even when the person
    // then answers No or Cancel.
    if (curricolo) *curricolo = *c;
  }
  // Asked last, so that the person sees only students who passed every other test.
  if (sel.pilotata && ultIdAlu != codAlu) {
    const int r = ambiente.host().messageBox(QStringLiteral("Lo Studente ") + cognome + QLatin1Char(' ') + nome +
                                                 QStringLiteral(" soddisfa le selezioni impostate. Vuoi Trattarlo ? "),
                                             platform::mb::YesNoCancel, QStringLiteral("Operazione Pilotata"));
    if (r == platform::mb::No) {
      ultIdAlu = codAlu;
      return Esito_Filtro::Salta;
    }
    // Unlike No, Cancel does not record the student in ultIdAlu; the caller has to end the run on
    // this result.
    if (r == platform::mb::Cancel) return Esito_Filtro::Ferma;
  }
  return Esito_Filtro::Tratta;
}

}  // namespace exchange::scrutiny
