/*
 * Exports the final evaluations of a school year to a file of lines separated by "|", one line for
 * each subject row of a student. Esamina_Record walks the curriculum rows, drops those the filter
 * excludes, puts the others through a chain of checks and hands each accepted student to
 * Export_Valutazioni, which writes the lines. Decisions travel back as enum values and flags,
 * because at many points the user may skip a student or stop the run. Look-ups go through the
 * shared read memo, which Esamina_Record opens as a run around the whole loop.
 */
#include "exchange/scrutiny/valutazioni_sidi.h"

#include "exchange/file_scambio.h"
#include "exchange/riga_delimitata.h"
#include "exchange/scrutiny/codici_voto.h"
#include "exchange/scrutiny/liste.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QSet>

#include <optional>

namespace exchange::scrutiny {

namespace mb = platform::mb;

namespace {

const QChar kSeparatoreSidi = QLatin1Char('|');
// Line breaks inside the messages of the export.
const QString kACapoSidi = QStringLiteral("\n\r");

// The subject in VOVED: its description (empty when missing or Null) and its kind, when it can be
// read as a number.
struct Materia_Voved_Sidi {
  QString descrizione;
  std::optional<int> tipo;
};

// Leaves the kind unset both when the subject is missing and when its kind is not an integer, such
// as "" or "x"; the line writer warns about either and then treats the subject as ordinary.
Materia_Voved_Sidi leggiMateriaVovedSidi(platform::Ambiente& ambiente, const QString& materia) {
  Materia_Voved_Sidi m;
  const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
      ambiente.connessione(), QStringLiteral("tb_alu_mat"), {QStringLiteral("fs_mat_id")}, {materia},
      {QStringLiteral("fs_mat_desc"), QStringLiteral("fs_mat_flg_tm")}, true, true);
  if (!l.completa()) return m;
  m.descrizione = l.testo(0);
  bool ok = false;
  const int tipo = l.testo(1).trimmed().toInt(&ok);
  if (ok) m.tipo = tipo;
  return m;
}

// An empty result stands for a subject without a code on the other side; the line writer then asks
// whether to go on.
QString leggiMateriaSidi(platform::Ambiente& ambiente, const QString& materia) {
  const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
      ambiente.connessione(), QStringLiteral("tb_alu_tra_mat"), {QStringLiteral("COD_MAT_VOV")}, {materia},
      {QStringLiteral("COD_MAT_SID")}, true, true);
  return l.completa() ? l.testo(0) : QString();
}

// An outcome without a translation comes back empty, which Esito_Sidi_Ammesso does not accept, so
// the student is refused by the same check as one with a code outside the list.
QString leggiEsitoSidi(platform::Ambiente& ambiente, const QString& esito) {
  const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
      ambiente.connessione(), QStringLiteral("tb_alu_tra_esiti"), {QStringLiteral("COD_ESI_VOV")}, {esito},
      {QStringLiteral("COD_ESI_SID")}, true, true);
  return l.completa() ? l.testo(0) : QString();
}

// Leggi_Id_Alunno: surname, blank, first name, and the SIDI code; both empty without the student.
void leggiAlunnoSidi(platform::Ambiente& ambiente, const Selezione_Sidi& s, const QString& id, QString& nome,
                     QString& codiceSidi) {
  nome.clear();
  codiceSidi.clear();
  // The columns are read back by position below: 0 the surname, 1 the first name, 2 the code.
  static const QStringList colonne = {QStringLiteral("fs_alu_cogn"), QStringLiteral("fs_alu_nome"),
                                      QStringLiteral("fdc_alu_cod_m_sidi")};
  // Inside the run the students of the school's curricula of the year are read at once; one they do
  // not name is read on his own.
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  const output::Righe_Per_Chiave* tutti = memo.righe(
      ambiente.connessione(),
      QStringLiteral(
          "SELECT fs_alu_id AS chiave, fs_alu_cogn, fs_alu_nome, fdc_alu_cod_m_sidi FROM tb_alu_alunni "
          "WHERE fs_alu_id IN (SELECT fs_sit_alu_id FROM tb_alu_sit WHERE fs_sit_sc_id = ? AND "
          "fs_sit_as = ?) ORDER BY fs_alu_id"),
      {s.idScuola, s.anno1});
  // The pointer can be null, so it is tested before the student is looked for in the block; both
  // ways give the same columns in the same order.
  const output::Lettura_Codice l = tutti && tutti->conosce(id)
                                       ? tutti->prima(id, colonne)
                                       : memo.leggi(ambiente.connessione(), QStringLiteral("tb_alu_alunni"),
                                                    {QStringLiteral("fs_alu_id")}, {id}, colonne, true, true);
  // Both texts are already empty here. In the filter an empty name sorts before any starting
  // surname, so such a student is skipped without a word when one is set; otherwise the check on
  // the missing code refuses him.
  if (!l.completa()) return;
  nome = l.testo(0) + QLatin1Char(' ') + l.testo(1);
  codiceSidi = l.testo(2);
}

// The Yes/No question of a refused student, with an empty title: true to go on with the next.
bool proseguiSidi(platform::Ambiente& ambiente, const QString& testo) {
  // Any reply but Yes counts as a stop.
  return ambiente.host().messageBox(testo, mb::YesNo, QString()) == mb::Yes;
}

// Salta drops the one row, Ferma ends the whole run.
enum class Filtro_Sidi { Esporta, Salta, Ferma };

// A number of the curriculum row as the filter compares it: Null gives nothing, a value that is not
// a number is a type mismatch.
std::optional<double> numeroFiltroSidi(const platform::db::Recordset& alu, const QString& campo) {
  const QVariant v = alu.value(campo);
  // An empty optional is not equal to any number, so a Null activity flag does not match the 0
  // that excludes a row.
  if (v.isNull()) return std::nullopt;
  bool ok = false;
  const double numero = v.toString().trimmed().toDouble(&ok);
  if (!ok) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return numero;
}

// Applies the tests from the row itself to the user: course year present, activity flag, surname
// range, chosen course years, and last the question of the guided export, so the user is asked
// only about students who passed the rest.
Filtro_Sidi filtraAlunnoSidi(platform::Ambiente& ambiente, const Selezione_Sidi& s, const platform::db::Recordset& alu,
                             const QString& nome) {
  bool fermato = false;
  // One test of the filter. An error asks whether to go on (No stops the run); going on, the test
  // that failed counts as true.
  const auto vero = [&](const std::function<bool()>& test) {
    try {
      return test();
    } catch (const platform::Errore& e) {
      if (!shell::Prosegui_Dopo_Errore_Filtro(ambiente, QStringLiteral("Filtra_Alunni"), e)) fermato = true;
    } catch (const std::exception& e) {
      if (!shell::Prosegui_Dopo_Errore_Filtro(ambiente, QStringLiteral("Filtra_Alunni"),
                                              platform::Errore(shell::Errore_Interno, QString::fromUtf8(e.what()))))
        fermato = true;
    }
    // The same result has opposite effects: in the two tests through esclude it drops the row, in
    // the course-year test it keeps it.
    return true;
  };
  // After a No the result is true as well, so the branch is entered and fermato tells a stop from
  // a plain skip.
  const auto esclude = [&](const std::function<bool()>& test) { return vero(test) || fermato; };
  if (esclude([&] { return alu.isNull(QStringLiteral("fi_sit_cso_anno")); }))
    return fermato ? Filtro_Sidi::Ferma : Filtro_Sidi::Salta;
  if (esclude([&] { return numeroFiltroSidi(alu, QStringLiteral("fs_sit_flg_act")) == 0.0; }))
    return fermato ? Filtro_Sidi::Ferma : Filtro_Sidi::Salta;
  // Only as many characters as the limit has are compared, so the upper limit "RO" keeps "ROSSI
  // MARIO": "RO" is not greater than "RO". The limits are taken as they are, while the name is in
  // capitals, so they are expected in capitals too.
  const QString maiuscolo = nome.toUpper();
  if (!s.cognomeDa.isEmpty() && maiuscolo.left(s.cognomeDa.size()) < s.cognomeDa) return Filtro_Sidi::Salta;
  if (!s.cognomeA.isEmpty() && maiuscolo.left(s.cognomeA.size()) > s.cognomeA) return Filtro_Sidi::Salta;
  // With a class chosen the query has already narrowed the rows, and the course years are not
  // looked at.
  if (s.idClasse.isEmpty()) {
    // A course year that cannot be compared keeps the row.
    const bool trovato = vero([&] {
      const std::optional<double> annoCorso = numeroFiltroSidi(alu, QStringLiteral("fi_sit_cso_anno"));
      // Empty entries are passed over, as their numeric value would be 0 and could match a course
      // year 0.
      for (const QString& a : s.anniCorso)
        if (!a.isEmpty() && annoCorso && shell::Valore_Iniziale(a) == *annoCorso) return true;
      return false;
    });
    if (fermato) return Filtro_Sidi::Ferma;
    if (!trovato) return Filtro_Sidi::Salta;
  }
  if (s.pilotata) {
    const int r = ambiente.host().messageBox(
        QStringLiteral("Vuoi Esportare le valutazioni dello studente <") + nome + QStringLiteral("> ?"),
        mb::YesNoCancel, QStringLiteral("Export Pilotato"));
    if (r == mb::Yes) return Filtro_Sidi::Esporta;
    if (r == mb::No) return Filtro_Sidi::Salta;
    // Cancel, or any reply other than Yes and No, stops the run.
    return Filtro_Sidi::Ferma;
  }
  return Filtro_Sidi::Esporta;
}

// The lines of the student's evaluation rows, from the current one on.
Esito_Studente_Sidi righeValutazioniSidi(platform::Ambiente& ambiente, const Selezione_Sidi& s,
                                         const Studente_Sidi& studente, exchange::File_Scambio& file,
                                         platform::db::Recordset& vad, bool conMaterie, bool media,
                                         const QString& annoScolastico);

// An error in a step of the student loop: "no current record" ends the loop (true); any other is
// shown and the loop goes on with its next step.
bool fineDopoErroreSidi(platform::Ambiente& ambiente, const std::exception& e) {
  // The end of the records is not shown to the user: it is the one error that closes the loop
  // silently.
  const auto* errore = dynamic_cast<const platform::Errore*>(&e);
  if (errore != nullptr && errore->numero() == platform::codici::NessunRecordCorrente) return true;
  shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Esamina_Record"), e);
  return false;
}

}  // namespace

// The codes are compared as text, so "01" or an empty code is not accepted.
bool Esito_Sidi_Ammesso(const QString& codice) {
  static const QStringList ammessi = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10"),
                                      QStringLiteral("11"), QStringLiteral("46")};
  return ammessi.contains(codice);
}

// The position counts the fields of a line from 1, as the calls below do with 7 and 13.
QString Testo_Errore_Campo_Sidi(int posizione, long numero, const QString& descrizione) {
  return QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(posizione) +
         QStringLiteral(" della Sub Export_Valutazioni. L'elaboraz.ne riprende dal campo successivo:") + kACapoSidi +
         QString::number(numero) + QLatin1Char('-') + descrizione;
}

// Returns Prosegui also for a student without rows or whose rows ended early, so that only a No
// from the user or a failed write stops the run.
Esito_Studente_Sidi Export_Valutazioni(platform::Ambiente& ambiente, const Selezione_Sidi& s,
                                       const Studente_Sidi& studente, exchange::File_Scambio& file) {
  // Inside the run the votes of the school, year and fraction are read at once; a student they do
  // not name is read on his own.
  const output::Righe_Per_Chiave* tutti = output::memo_letture(ambiente).righe(
      ambiente.connessione(),
      QStringLiteral(
          "SELECT fs_vad_alu_id AS chiave, fs_vad_sc_id, fs_vad_mat_id, fs_vad_vt_4_id, fi_vad_ass_h FROM "
          "tb_alu_vad WHERE fs_vad_sc_id = ? AND fs_vad_as = ? AND fs_vad_ft_id = ? ORDER BY "
          "fs_vad_alu_id, fs_vad_mat_id"),
      {s.idScuola, s.anno1, s.idFrazione});
  // Both sources give the columns the line writer reads, in order of subject, so the loop does not
  // need to know which one it has.
  platform::db::Recordset vad =
      tutti && tutti->conosce(studente.id)
          ? tutti->righe(studente.id)
          : ambiente.connessione().query(
                QStringLiteral(
                    "SELECT fs_vad_sc_id, fs_vad_mat_id, fs_vad_vt_4_id, fi_vad_ass_h FROM tb_alu_vad WHERE "
                    "fs_vad_alu_id = ? AND fs_vad_sc_id = ? AND fs_vad_as = ? AND fs_vad_ft_id = ? ORDER BY "
                    "fs_vad_mat_id"),
                {studente.id, s.idScuola, s.anno1, s.idFrazione});
  if (vad.eof()) {
    ambiente.host().messageBox(QStringLiteral("Attenzione, Lo studente <") + studente.nome +
                                   QStringLiteral("> non ha i voti in linea per la Frazione temporale scelta e "
                                                  "pertanto verrà scartato"),
                               mb::Critical);
    return Esito_Studente_Sidi::Prosegui;
  }
  // Only these two outcomes carry the subject, its description and the vote; with the other
  // accepted codes the lines are still written, one for each subject row, with those four fields
  // empty.
  const bool conMaterie = studente.esitoSidi == QLatin1String("1") || studente.esitoSidi == QLatin1String("2");
  // The third and fourth characters of the school code tell the kind of school: "XXMM00" gives
  // "MM". For these the hours are written as "0".
  const bool media = s.codMec.mid(2, 2) == QLatin1String("MM");
  // "2010" and "2011" give "201011".
  const QString annoScolastico = s.anno1 + s.anno2.right(2);
  try {
    return righeValutazioniSidi(ambiente, s, studente, file, vad, conMaterie, media, annoScolastico);
  } catch (const platform::Errore& e) {
    // The student's rows ended under the loop (no current row, or a multiple-step failure of the
    // provider): his lines end there, and the run goes on with the next student.
    if (e.numero() == platform::codici::NessunRecordCorrente ||
        e.numero() == platform::codici::ErroriPiuPassaggi)
      return Esito_Studente_Sidi::Prosegui;
    // The step in Esamina_Record that made the call shows this error and goes on with the next
    // student; the lines already written stay in the file.
    throw;
  }
}

namespace {

// Each line has 13 fields in a fixed order, and a value that cannot be given still takes its place
// as an empty field, so the ones after it do not shift.
Esito_Studente_Sidi righeValutazioniSidi(platform::Ambiente& ambiente, const Selezione_Sidi& s,
                                         const Studente_Sidi& studente, exchange::File_Scambio& file,
                                         platform::db::Recordset& vad, bool conMaterie, bool media,
                                         const QString& annoScolastico) {
  for (; !vad.eof(); vad.moveNext()) {
    const QString materia = vad.text(QStringLiteral("fs_vad_mat_id"));
    const Materia_Voved_Sidi m = leggiMateriaVovedSidi(ambiente, materia);
    if (!m.tipo)
      ambiente.host().messageBox(QStringLiteral("Attenzione, la materia <") + materia +
                                     QStringLiteral("> dello Studente <") + studente.nome +
                                     QStringLiteral("> non ha il tipo materia su Voved: viene trattata come "
                                                    "materia ordinaria."),
                                 mb::Information);
    // Subjects of kind 1 give no line; they are dropped before the translation is looked up, so
    // nothing is asked about them. A missing kind becomes 0 and goes on.
    if (m.tipo.value_or(0) == 1) continue;
    const QString materiaSidi = leggiMateriaSidi(ambiente, materia);
    // The check is made for each outcome, also when the subject fields will be left empty. Yes
    // drops this subject alone, No ends the run and not just this student.
    if (materiaSidi.isEmpty()) {
      const QString domanda = QStringLiteral("Attenzione, La materia <") + materia + QLatin1Char('-') +
                              m.descrizione + QStringLiteral("> associata allo Studente <") + studente.nome +
                              QStringLiteral("> non è trascodificata con le Materie di Sidi e pertanto verrà "
                                             "scartata.") +
                              kACapoSidi + QStringLiteral("Prosegui con la elaborazione ?");
      if (ambiente.host().messageBox(domanda, mb::YesNo, QString()) == mb::Yes) continue;
      return Esito_Studente_Sidi::Ferma;
    }
    QStringList campi;
    // Fields 1 to 6, the same on each line of the student.
    campi << s.codMec << annoScolastico << s.codFrazioneSidi << studente.codiceSidi << studente.annoCorso
          << studente.indirizzoMinisteriale;
    // The test comes before the conversion to text so that a Null is reported as field 7; the
    // message returns for each line of the student.
    if (studente.valAs.isNull()) {
      ambiente.host().messageBox(
          Testo_Errore_Campo_Sidi(7, platform::codici::UsoNonValidoNull,
                                  platform::descrizioneErrore(platform::codici::UsoNonValidoNull)),
          mb::Critical);
      campi << QString();
    } else {
      campi << platform::text::valueToText(studente.valAs);
    }
    campi << studente.esitoSidi;
    // Fields 9 to 12: both branches add four, which keeps the hours in field 13.
    if (conMaterie)
      campi << materiaSidi << materia << m.descrizione.trimmed()
            << Voto_In_Lettere(vad.text(QStringLiteral("fs_vad_vt_4_id")));
    else
      campi << QString() << QString() << QString() << QString();
    // The hours are not read here, so a Null in the row raises no message for these schools.
    if (media) {
      campi << QStringLiteral("0");
    } else if (vad.isNull(QStringLiteral("fi_vad_ass_h"))) {
      ambiente.host().messageBox(
          Testo_Errore_Campo_Sidi(13, platform::codici::UsoNonValidoNull,
                                  platform::descrizioneErrore(platform::codici::UsoNonValidoNull)),
          mb::Critical);
      campi << QString();
    } else {
      campi << vad.text(QStringLiteral("fi_vad_ass_h"));
    }
    int sostituiti = 0;
    // A false from the file ends everything: Esamina_Record turns this result into the annullato
    // flag.
    if (!file.scrivi(Riga_Delimitata::unisciPuliti(campi, kSeparatoreSidi, sostituiti)))
      return Esito_Studente_Sidi::Annullato;
  }
  return Esito_Studente_Sidi::Prosegui;
}

}  // namespace

// Runs the export and returns the count of students handed to the writer and whether the writing
// was cancelled. Errors inside the guarded steps are shown and the run goes on; a stop chosen by
// the user ends the loop with the count reached so far and without the annullato flag.
Esito_Sidi Esamina_Record(platform::Ambiente& ambiente, const Selezione_Sidi& s, exchange::File_Scambio& file,
                          const std::function<void(const QString&)>& pannello) {
  Esito_Sidi esito;
  // Has to live through the whole loop: the block reads of students and votes are meant for the
  // inside of a run.
  output::Memo_Letture::Corsa corsa(ambiente);
  QString sql = QStringLiteral(
      "SELECT fs_sit_alu_id, fs_sit_cla_id, fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, fs_sit_flg_act, "
      "fs_sit_esfin_id, fi_sit_val_as FROM tb_alu_sit WHERE fs_sit_sc_id = ? AND fs_sit_as = ?");
  QVariantList parametri{s.idScuola, s.anno1};
  if (!s.idClasse.isEmpty()) {
    sql += QStringLiteral(" AND fs_sit_cla_id = ?");
    parametri << s.idClasse;
  }
  // The student comes last in the order, so his curricula are met by class, course, year and
  // section; the first that passes all the checks is the one exported.
  sql += QStringLiteral(" ORDER BY fs_sit_cla_id, fs_sit_cso_id, fi_sit_cso_anno, fs_sit_sez, fs_sit_alu_id");
  platform::db::Recordset alu;
  try {
    alu = ambiente.connessione().query(sql, parametri);
  } catch (const std::exception& e) {
    // The result only matters inside the loop, so it is dropped here: the error has been shown and
    // the export ends with no student counted.
    fineDopoErroreSidi(ambiente, e);
    return esito;
  }
  // A step that fails with an error: the loop ends on "no current record", else goes on.
  bool fine = false;
  // The flag is assigned and not accumulated, so a later failure could set it back to false: it is
  // tested after each step, before the next one runs.
  const auto passo = [&](const std::function<void()>& azione) {
    try {
      azione();
    } catch (const std::exception& e) {
      fine = fineDopoErroreSidi(ambiente, e);
    }
  };
  // A check whose test fails with an error counts as failed.
  const auto fallisce = [&](const std::function<bool()>& test) {
    try {
      return test();
    } catch (const std::exception& e) {
      fine = fineDopoErroreSidi(ambiente, e);
    }
    // Unless the loop is to end, the question of the check follows the error message, so the user
    // still decides whether to go on.
    return true;
  };
  // Every student handed to the writer in this run: a second curriculum of one is refused.
  QSet<QString> esportati;
  for (; !alu.eof(); alu.moveNext()) {
    QString id;
    passo([&] { id = alu.text(QStringLiteral("fs_sit_alu_id")); });
    if (fine) break;
    QString nome;
    QString codiceSidi;
    // This read is not wrapped in a step, so a database error in it leaves the function and
    // reaches the caller.
    leggiAlunnoSidi(ambiente, s, id, nome, codiceSidi);
    const Filtro_Sidi filtro = filtraAlunnoSidi(ambiente, s, alu, nome);
    if (filtro == Filtro_Sidi::Salta) continue;
    if (filtro == Filtro_Sidi::Ferma) break;
    // The panel is optional, and calling an empty function would throw. It is told only about
    // students who passed the filter.
    if (pannello) passo([&] { pannello(QStringLiteral("Alunno in Esame: ") + nome); });
    if (fine) break;

    const QString prosegui = kACapoSidi + QStringLiteral("Prosegui con lo Studente successivo ?");
    // The checks in their order: the first that fails asks its question; Yes skips the student,
    // No stops the run.
    const auto rifiutato = [&](const std::function<bool()>& test, const std::function<QString()>& domanda,
                               bool& ferma) {
      // The question is built only after its test has run, because some questions quote values the
      // test has just read, such as the course or the outcome code.
      if (!fallisce(test)) return false;
      // The end of the records counts as a refusal without a question: it breaks the chain, and
      // the loop ends on the flag.
      if (fine) return true;
      ferma = !proseguiSidi(ambiente, domanda());
      return true;
    };
    bool ferma = false;
    QString corso, indirizzo, esitoVoved, esitoSidi;
    // The chain stops at the first refusal, so a student with no code and no final outcome gets
    // one question, not two. The Null checks on course and outcome come before the tests that read
    // those columns as text and look them up.
    const bool scartato =
        rifiutato([&] { return codiceSidi.isEmpty(); },
                  [&] {
                    return QStringLiteral("Attenzione, lo studente <") + nome +
                           QStringLiteral("> non risulta Sincronizzato e pertanto verrà scartato.") + kACapoSidi +
                           QStringLiteral("Prosegui con lo studente successivo ?");
                  },
                  ferma) ||
        rifiutato([&] { return esportati.contains(id); },
                  [&] {
                    return QStringLiteral("Attenzione, lo Studente <") + nome +
                           QStringLiteral("> ha più di un curricolo nell'a.s. <") + s.anno1 + QLatin1Char('/') +
                           s.anno2 +
                           QStringLiteral(">. Controllare!!!; i successivi al primo vengono Scartati.") + prosegui;
                  },
                  ferma) ||
        rifiutato([&] { return alu.isNull(QStringLiteral("fs_sit_esfin_id")); },
                  [&] {
                    return QStringLiteral("Attenzione, allo studente <") + nome +
                           QStringLiteral("> non risulta abbinato un Esito Finale e pertanto verrà scartato.") +
                           prosegui;
                  },
                  ferma) ||
        rifiutato([&] { return alu.isNull(QStringLiteral("fs_sit_cso_id")); },
                  [&] {
                    return QStringLiteral("Attenzione, allo studente <") + nome +
                           QStringLiteral("> non risulta abbinato un corso di Studio e pertanto verrà scartato.") +
                           prosegui;
                  },
                  ferma) ||
        rifiutato(
            [&] {
              // The test also fills corso and indirizzo: the first goes into the question, the
              // second into the student's lines.
              corso = alu.text(QStringLiteral("fs_sit_cso_id"));
              indirizzo = Leggi_Id_Corso_Ministeriale(ambiente, corso);
              return indirizzo.isEmpty();
            },
            [&] {
              return QStringLiteral("Attenzione, al Corso di Studio <") + corso +
                     QStringLiteral("> associato allo Studente <") + nome +
                     QStringLiteral("> non risulta abbinato <L'Indirizzo Ministeriale> e pertanto verrà scartato.") +
                     prosegui;
            },
            ferma) ||
        rifiutato(
            [&] {
              // Keeps both codes for the question; the translated one, once accepted, becomes
              // field 8 of the lines and decides whether they carry the subjects.
              esitoVoved = alu.text(QStringLiteral("fs_sit_esfin_id"));
              esitoSidi = leggiEsitoSidi(ambiente, esitoVoved);
              return !Esito_Sidi_Ammesso(esitoSidi);
            },
            [&] {
              return QStringLiteral("Attenzione, il Codice Esito Finale <") + esitoVoved +
                     QStringLiteral("> associato allo Studente <") + nome +
                     QStringLiteral("> risulta trascodificato con il codice <") + esitoSidi +
                     QStringLiteral("> di Sidi (non ammesso) e pertanto verrà scartato.") + prosegui;
            },
            ferma);
    // Tested before scartato, because a No sets both and must stop the run rather than skip one
    // student.
    if (fine || ferma) break;
    if (scartato) continue;
    // Marked before the writing, so a second curriculum is refused even when the first gave no
    // lines. A student refused by a check is not marked, and a later curriculum of his can still
    // be exported.
    esportati.insert(id);
    // Counts students, not lines: one without votes, who is then turned away by
    // Export_Valutazioni, is included.
    ++esito.PrRiga;
    // Keeps this value when the step below fails with an error, so the run goes on with the next
    // student.
    Esito_Studente_Sidi e = Esito_Studente_Sidi::Prosegui;
    passo([&] {
      // The evaluation is passed as a variant and not as text, so that a Null can still be told
      // apart when field 7 is written.
      const Studente_Sidi studente{id,        codiceSidi, alu.text(QStringLiteral("fi_sit_cso_anno")),
                                   indirizzo, alu.value(QStringLiteral("fi_sit_val_as")),
                                   esitoSidi, nome};
      e = Export_Valutazioni(ambiente, s, studente, file);
    });
    if (fine || e == Esito_Studente_Sidi::Ferma) break;
    if (e == Esito_Studente_Sidi::Annullato) {
      esito.annullato = true;
      break;
    }
  }
  return esito;
}

}  // namespace exchange::scrutiny
