/*
 * Lists the stored notes of one employee over a span of days, each checked against the punch it
 * belongs to. Esamina_Presenze_x_Stampa_4 loads the rows into memory, looks up the punch at the
 * same day and time, applies the window's selections, and hands what passes to Stampa_Righe_Nota,
 * which builds the cells and sends the rows through the page control. Errors are trapped around
 * each note, so one bad note is shown and the listing goes on. The counter conta links the two: it
 * restarts at 0 for each block of notes and decides which row bears a name.
 */
#include "attendance/prints/note.h"

#include "attendance/engine/testi.h"
#include "attendance/ora_del_giorno.h"
#include "attendance/prints/selezioni.h"
#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <QDate>

#include <vector>

namespace attendance::prints {

namespace {

// The widths of the cells before the text: kind, seen, name, day, time.
constexpr int Larghezza_Nome = 20;
// A phone call fills the same width with a label of 5 characters and fields of 15 and 60: 5 + 15 +
// 60 = 80.
constexpr int Larghezza_Testo = 80;

struct Riga_Nota {
  Nota_Letta nota;
  QString testo;     // fs_ora_nota as stored ("" for Null)
  QString vista;     // fs_ora_vist as stored
  QVariant presa;    // fs_ora_id_dip_man
  QVariant cellulare;  // fs_ora_flg3
};

// `colonna` is joined into the SQL because a column name cannot be a bound parameter, so it must
// be a name fixed in the code, as both calls pass, never typed text. Both ends of the span are
// included, and the order of the query is the order of the printed rows.
std::vector<Riga_Nota> Leggi_Note(platform::Ambiente& ambiente, const QString& colonna, const QString& cod_dip,
                                  const QString& Dt_I, const QString& Dt_F) {
  std::vector<Riga_Nota> note;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_ora_dip_id, fs_ora_data, fs_ora_ora, fs_ora_nota, fs_ora_vist, fs_ora_id_dip_man, "
                     "fs_ora_flg3 FROM tb_peo_note_brondal WHERE ") +
          colonna +
          QStringLiteral(" = ? AND fs_ora_data >= ? AND fs_ora_data <= ? ORDER BY fs_ora_data, fs_ora_ora"),
      {cod_dip, Dt_I, Dt_F});
  for (; !rs.eof(); rs.moveNext()) {
    Riga_Nota r;
    r.nota.fs_ora_dip_id = rs.text(QStringLiteral("fs_ora_dip_id"));
    r.nota.fs_ora_data = rs.text(QStringLiteral("fs_ora_data"));
    r.nota.fs_ora_ora = rs.text(QStringLiteral("fs_ora_ora"));
    r.testo = rs.isNull(QStringLiteral("fs_ora_nota")) ? QString() : rs.text(QStringLiteral("fs_ora_nota"));
    r.vista = rs.isNull(QStringLiteral("fs_ora_vist")) ? QString() : rs.text(QStringLiteral("fs_ora_vist"));
    // Kept as a variant so that Null stays distinct from a value: No_Prese_In_Carico tests exactly
    // that.
    r.presa = rs.value(QStringLiteral("fs_ora_id_dip_man"));
    r.cellulare = rs.value(QStringLiteral("fs_ora_flg3"));
    note.push_back(std::move(r));
  }
  return note;
}

// "V" for a note marked seen, a blank otherwise (also for a mark that is neither "1" nor "0").
QString Segno_Visto(const QString& vista) {
  return vista.trimmed() == QLatin1String("1") ? QStringLiteral("V") : QStringLiteral(" ");
}

// The letter of a punch kind; a kind the listing does not know is shown as stored.
QString Lettera_Tipo(const QString& tipo) {
  // Only the first character picks the letter, so "1*" gives "E"; the second character is tested
  // apart by the listing.
  const QString primo = tipo.left(1);
  if (primo == QLatin1String("0")) return QStringLiteral("U");
  if (primo == QLatin1String("1")) return QStringLiteral("E");
  if (primo == QLatin1String("2")) return QStringLiteral("R");
  if (primo == QLatin1String("3")) return QStringLiteral("N");
  if (primo == QLatin1String("4")) return QStringLiteral("T");
  return tipo;
}

// The last argument also cuts a longer text, so the cell is exactly `larghezza` wide and the
// separators stay in column.
QString Cella(const QString& testo, int larghezza) {
  return testo.leftJustified(larghezza, QLatin1Char(' '), true);
}

}  // namespace

// Reads the punches of the day and compares the times in code; the first equal one wins, in the
// order the database returns them. After flag 1 the caller must not use tipo and C_Op.
void Leggi_Id_su_tb_peo_bdgdef(platform::Ambiente& ambiente, int& flag, const QString& fs_dip_id,
                               const QString& giorno, const QString& ora, QString& tipo, QString& C_Op) {
  flag = 0;
  tipo.clear();
  C_Op.clear();
  try {
    const QDate data = QDate::fromString(giorno.trimmed(), QStringLiteral("yyyy-MM-dd"));
    const std::optional<QTime> cercata = Leggi_Testo_Ora(ora.trimmed());
    // Caught below like a database error: an unreadable day or time is shown to the user, while a
    // punch that is simply not there gives flag 1 without a message.
    if (!data.isValid() || !cercata) throw platform::Errore(platform::codici::TipoNonCorrispondente);
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ? "
                       "AND fd_bdgdef_day = ?"),
        {fs_dip_id, engine::Data_Da_Otto_Cifre(data.toString(QStringLiteral("yyyyMMdd")))});
    for (; !rs.eof(); rs.moveNext()) {
      // Only the time of day counts, whatever date the writer gave it; Null is midnight.
      const QTime letta = Ora_Del_Giorno(rs.value(QStringLiteral("ft_bdgdef_hour"))).value_or(QTime(0, 0));
      // Milliseconds are not compared: a punch at 08:05:00.250 matches a note of 08:05:00.
      if (letta.hour() != cercata->hour() || letta.minute() != cercata->minute() ||
          letta.second() != cercata->second())
        continue;
      tipo = rs.isNull(QStringLiteral("fs_bdgdef_eu")) ? QString() : rs.text(QStringLiteral("fs_bdgdef_eu"));
      if (!rs.isNull(QStringLiteral("fs_bdgdef_fn"))) {
        const QString codice = rs.text(QStringLiteral("fs_bdgdef_fn"));
        if (codice != QLatin1String("0000")) C_Op = codice.trimmed();
      }
      return;
    }
    flag = 1;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_su_tb_peo_bdgdef"), e);
    flag = 1;
  }
}

QString Leggi_Id_Dip_x_Note(platform::Ambiente& ambiente, const QString& fs_dip_id) {
  try {
    // Inside a run an employee found is kept for the run; a missing one is read and told each time.
    const output::Lettura_Codice letta = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_cnl_dip"), {QStringLiteral("fs_dip_id")}, {fs_dip_id},
        {QStringLiteral("fs_dip_cogn"), QStringLiteral("fs_dip_nome")});
    return letta.testoNonNullo(0) + QLatin1Char(' ') + letta.testoNonNullo(1);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Dip_x_Note"), e);
    return QString();
  }
}

void Stampa_Righe_Nota(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                       const Selezioni_Note& sel, int modo, int& conta, const QString& visto,
                       const QString& lettera, const QString& testo, const Nota_Letta& nota) {
  const QString& br = s.Br;
  QString riga = br + lettera + br + visto + br;
  QString nome;
  // An employee's own notes get the name only when no surname was typed; otherwise the cell stays
  // blank on each of them.
  if (modo == 0 && conta == 0 && sel.Cod_In.isEmpty())
    nome = sel.fs_dip_cogn + QLatin1Char(' ') + sel.fs_dip_nome;
  else if (modo == 1 && conta == 0)
    nome = QStringLiteral("Segn.di ") + Leggi_Id_Dip_x_Note(ambiente, nota.fs_ora_dip_id);
  riga += Cella(nome, Larghezza_Nome) + br;
  // Raised only after the name cell is settled, so just the first note of a block can carry a
  // name.
  ++conta;
  const QString& d = nota.fs_ora_data;
  // The day is cut by position: "2024-03-05" becomes "05/03/2024".
  riga += d.mid(8, 2) + QLatin1Char('/') + d.mid(5, 2) + QLatin1Char('/') + d.left(4) + br;
  riga += nota.fs_ora_ora.left(8) + br;

  // A row that carries on the text of the note above it.
  const QString seguito = br + QLatin1Char(' ') + br + QLatin1Char(' ') + br + QString(Larghezza_Nome, QLatin1Char(' ')) +
                          br + QString(10, QLatin1Char(' ')) + br + QString(8, QLatin1Char(' ')) + br;
  const auto stampa = [&](const QString& r) { Stampa_Riga(ambiente, s, uscita, Note_Rettifiche, r); };

  if (lettera != QLatin1String("T")) {
    stampa(riga + Cella(testo.left(Larghezza_Testo), Larghezza_Testo) + br);
    if (testo.size() <= Larghezza_Testo) return;
    // For example 160 characters fill two rows, 200 give rows of 80, 80 and 40, and 250 give three
    // full rows with the last 10 characters dropped.
    QString resto = testo.mid(Larghezza_Testo);
    if (resto.size() > Larghezza_Testo) {
      stampa(seguito + resto.left(Larghezza_Testo) + br);
      resto = resto.mid(Larghezza_Testo);
      if (resto.isEmpty()) return;
    }
    // Whatever is left after the third row is not printed.
    stampa(seguito + Cella(resto, Larghezza_Testo) + br);
    return;
  }
  // A phone call: who called, then whom.
  stampa(riga + QStringLiteral("Da  :") + testo.mid(0, 15) + testo.mid(20, 60) + br);
  // The fields sit at fixed places of the text: the caller at 0 (15 characters) and 20 (60), the
  // called at 150 (15) and 90 (60). Past the end of the text mid gives an empty string.
  stampa(seguito + QStringLiteral("Per :") + testo.mid(150, 15) + testo.mid(90, 60) + br);
}

void Esamina_Presenze_x_Stampa_4(platform::Ambiente& ambiente, Stato_Stampa& s, Uscita_Stampa& uscita,
                                 const Selezioni_Note& sel, int& Pr_N, const QString& cod_dip,
                                 const QString& Dt_I, const QString& Dt_F) {
  const QString nome = QStringLiteral("Esamina_Presenze_x_Stampa_4");
  const Selezioni_Timbrature& t = sel.timbrature;
  const QString id_op = t.Id_Op.trimmed();

  // The employee's own notes.
  std::vector<Riga_Nota> note;
  try {
    // If this read fails, `note` stays empty: the message is shown and the first block prints
    // nothing.
    note = Leggi_Note(ambiente, QStringLiteral("fs_ora_dip_id"), cod_dip, Dt_I, Dt_F);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nome, e);
  }
  int conta = 0;
  for (const Riga_Nota& r : note) {
    try {
      int flag = 0;
      QString tipo, C_Op;
      Leggi_Id_su_tb_peo_bdgdef(ambiente, flag, cod_dip, r.nota.fs_ora_data, r.nota.fs_ora_ora, tipo, C_Op);
      // A note without its punch is dropped, because the kind and the code that the next
      // selections test come from the punch.
      if (flag == 1) continue;
      // A punch without a code passes whatever Id_Op asks for; only a different code excludes the
      // note.
      if (!C_Op.isEmpty() && !id_op.isEmpty() && C_Op != id_op) continue;
      const QString visto = Segno_Visto(r.vista);
      const QString testo = r.testo.trimmed();
      const QString lettera = Lettera_Tipo(tipo);
      const QString aMano = tipo.mid(1, 1);
      // With no kind chosen everything but the phone calls passes; with one chosen the letter must
      // be equal to it.
      if (!t.T_EU.isEmpty() ? t.T_EU != lettera : lettera == QLatin1String("T")) continue;
      if (t.Solo_Da_Utente) {
        // The mark of Solo_Da_Utente depends on the kind: a "*" after the kind digit for a punch,
        // a non-zero fs_ora_flg3 for a phone call.
        if (lettera != QLatin1String("T")) {
          if (aMano != QLatin1String("*")) continue;
        } else if (r.cellulare.isNull() || engine::Val(r.cellulare.toString()) == 0) {
          continue;
        }
      }
      if (!t.Segno.isEmpty()) {
        QString ora = r.nota.fs_ora_ora.left(8);
        ora.remove(QLatin1Char(' '));
        // Gives the hour two digits: "8:05:00" becomes "08:05:00", then "08:05". A time that
        // already has them ends the same, since right(8) drops the added zero.
        ora = (QLatin1Char('0') + ora).right(8).left(5);
        if (Filtra_Per_Ora(t.Segno, t.Id_Ora, ora) == 1) continue;
      }
      if (sel.No_Prese_In_Carico && t.T_EU == QLatin1String("N") && !r.presa.isNull()) continue;
      // The search field holds capitals: the notes are searched whatever their case.
      if (!sel.Filtro_su_Nota.isEmpty() && !r.testo.contains(sel.Filtro_su_Nota, Qt::CaseInsensitive)) continue;
      // Counted before printing, so a note whose rows fail is still in Pr_N.
      ++Pr_N;
      Stampa_Righe_Nota(ambiente, s, uscita, sel, 0, conta, visto, lettera, testo, r.nota);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nome, e);
    }
  }

  // The reports he took in charge, only when one employee's reports are asked for.
  if (t.T_EU != QLatin1String("N") || sel.Cod_In.isEmpty()) return;
  // Needed before the second read: if that throws, nothing is assigned, and the employee's own
  // notes would be printed again as reports taken in charge.
  note.clear();
  try {
    note = Leggi_Note(ambiente, QStringLiteral("fs_ora_id_dip_man"), cod_dip, Dt_I, Dt_F);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nome, e);
  }
  // Back to 0 so that the first report of this block gets its "Segn.di " name.
  conta = 0;
  for (const Riga_Nota& r : note) {
    try {
      ++Pr_N;
      // No punch is looked up and none of the selections above applies here: each row read is
      // printed, with the chosen "N" as its letter.
      Stampa_Righe_Nota(ambiente, s, uscita, sel, 1, conta, Segno_Visto(r.vista), t.T_EU, r.testo.trimmed(),
                        r.nota);
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nome, e);
    }
  }
}

}  // namespace attendance::prints
