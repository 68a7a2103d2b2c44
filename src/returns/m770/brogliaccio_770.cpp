/*
 * Turns the records of one LOG file into a columned print: a column list picks the fields out of
 * each record by their 8-character codes, and the amounts are summed on the way.
 * Esegui_Brogliaccio drives the run: device type, heading, opening, print, closing. The heading
 * comes before the print because the line and totals printers walk the Colonne_Brogliaccio that it
 * fills. Stampa_770 carries the heading lines and the PrRiga count between the steps, Totali_770
 * the sums, indexed by column number. An error on one column is told and the line goes on with the
 * next.
 */
#include "returns/m770/brogliaccio_770.h"

#include "output/dispositivo.h"
#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "returns/m770/archivi_log.h"
#include "returns/m770/file_definitivo.h"
#include "returns/m770/stampa_770.h"
#include "shell/messaggi.h"

namespace returns::m770 {

namespace {

namespace mb = platform::mb;
using output::Tipi_FormattaStringa::Testo_Destra;
using output::Tipi_FormattaStringa::Testo_Sinistra;

// The columns of one section. `campi` and `lunghezze` are read in parallel, three characters at a
// time, so a column added to one needs its width at the same place in the other. The width also
// decides the sums: a numbered column 8 or 9 wide is totalled.
struct Definizione {
  const char* campi;
  const char* lunghezze;
  const char* titolo;
};

// Choice 4 has none.
const Definizione kDefinizioni[6] = {
    {"001002003005006010101102107351353601602603", "009008003009008008009008008008008003003003",
     "BROGLIACCIO 770 RECORD TIPO G DATI FISCALI PERSONALE DIPENDENTE"},
    {"001002003004005006007008", "010002002009008008002012",
     "BROGLIACCIO 770 RECORD TIPO G DATI PREVIDENZIALI INPS PERSONALE DIPENDENTE"},
    {"009010011012013014", "009009009009002012",
     "BROGLIACCIO 770 RECORD TIPO G DATI PREV.LI COLLABORATORI COORDINATI E CONTINUATIVI"},
    {"015018A19B19020022023024025026027028029030", "011003003003003004009009009009009009009009",
     "BROGLIACCIO 770 RECORD TIPO G DATI PREV.LI INPDAP PERSONALE DIPENDENTE"},
    {nullptr, nullptr, ""},
    {"019022023025026027038039", "002009009008009008008008",
     "BROGLIACCIO 770 RECORD TIPO H DATI FISCALI LAVORATORI AUTONOMI"},
};

// The two letters that open a field code, followed by a three-digit row and the three-character
// column: "DB001005" is column 005 of row 1. The INPS, collaborators and INPDAP sections share
// "DC" and differ only in their column codes.
QString sezione(int st) {
  return st == Brogliaccio_Fiscale    ? QStringLiteral("DB")
         : st == Brogliaccio_Autonomi ? QStringLiteral("AU")
                                      : QStringLiteral("DC");
}

// The letters of the personal data (tax code, surname, name). The self-employed have "AU" here and
// for their amounts too; the columns 001 to 003 stay distinct because those amounts begin at 019.
QString prefissoIdentita(int st) {
  return st == Brogliaccio_Autonomi ? QStringLiteral("AU") : QStringLiteral("DA");
}

// The column's number: its code read as a number ("A19" and "B19" are 0).
int numeroColonna(const QString& codice) {
  bool ok = false;
  const int n = codice.toInt(&ok);
  return ok ? n : 0;
}

// Decides for the line printer and the totals printer alike which columns are amounts, so that
// both agree. Column 005 of the fiscal section (width 9) is summed, column 003 (width 3) is not.
// The number must be positive because it becomes the index of the total.
bool totalizzata(const QString& codice, int larghezza) {
  return (larghezza == 8 || larghezza == 9) && numeroColonna(codice) > 0;
}

// The value of field `codice` in the record: the 16 characters after its first occurrence,
// blanks removed; empty when the record lacks it.
bool valoreCampo(const QString& f, const QString& codice, QString& valore) {
  const qsizetype dove = f.indexOf(codice);
  // `valore` is left untouched here: the callers pass a fresh empty string, so a missing field
  // prints as blanks.
  if (dove < 0) return false;
  // 8 is the length of the code itself: for "DB001005" found at 100 the value is read from 108 to
  // 123, or to the end of a shorter text.
  valore = f.mid(dove + 8, 16).trimmed();
  return true;
}

// A total as plain text: decimal comma, no grouping ("1000", "1234,5").
QString testoTotale(double valore) {
  if (valore == 0) return QStringLiteral("0");
  // Fifteen significant digits hide the binary residue of repeated additions: 0.1 + 0.2 prints as
  // "0,3".
  return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Text that is not a number raises the type mismatch error. In the line printer the handler of the
// single column catches it: the text is still printed, but adds nothing to the totals.
double numeroBrogliaccio(const QString& testo) {
  const std::optional<double> n = platform::text::parseNumber(testo);
  if (!n) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return *n;
}

// Totals are numbered from 1 like the columns, so column 005 is element 4. A number outside the
// array throws instead of touching other memory.
double& totale(Totali_770& Totali, int numero) {
  if (numero < 1 || numero > int(Totali.size()))
    throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
  return Totali[std::size_t(numero - 1)];
}

// Blank cells with the widths of the identity columns (4, 5 and three of 16), put before the
// second and later rows of a person so that their amounts stay under the right headings. A change
// to the identity widths must be made here too.
QString identitaVuota(const QString& Br) {
  return Br + QString(4, QLatin1Char(' ')) + Br + QString(5, QLatin1Char(' ')) + Br +
         (QString(16, QLatin1Char(' ')) + Br).repeated(3);
}

}  // namespace

void Prepara_Intestazione_Brogliaccio(platform::Ambiente& ambiente, Stampa_770& stampa,
                                      const Scelte_Brogliaccio& scelte, Colonne_Brogliaccio& colonne) {
  const QString& Br = stampa.Br;
  auto& righe = stampa.Righe_Intestazione;
  try {
    righe = {};
    righe[5] = Br;
    righe[6] = Br;
    const QString p = prefissoIdentita(scelte.St);
    // The first title spans two columns of the lines, the 4-character counter and the 5-character
    // id, which with a one-character separator between them make 10.
    const std::pair<QString, int> identita[] = {{QStringLiteral("N.ro") + Br + QStringLiteral("Dip. "), 10},
                                                {p + QStringLiteral("001001 Cod.Fis"), 16},
                                                {p + QStringLiteral("001002 Cognome"), 16},
                                                {p + QStringLiteral("001003 Nome   "), 16}};
    for (const auto& [titolo, larghezza] : identita) {
      righe[5] += QString(larghezza, QLatin1Char('-')) + Br;
      righe[6] += (titolo + QString(larghezza, QLatin1Char(' '))).left(larghezza) + Br;
    }
    // A choice outside 0 to 5 falls back on entry 4, which has no title and no columns; `colonne`
    // then keeps its earlier content.
    const Definizione& d = kDefinizioni[scelte.St >= 0 && scelte.St <= 5 ? scelte.St : 4];
    if (d.campi != nullptr) {
      colonne.Campi = QString::fromLatin1(d.campi);
      colonne.Lunghezze = QString::fromLatin1(d.lunghezze);
    }
    if (scelte.St != Brogliaccio_Filler) {
      for (qsizetype i = 0; i + 3 <= colonne.Campi.size(); i += 3) {
        const int larghezza = colonne.Lunghezze.mid(i, 3).toInt();
        // The code always names row 1, and a narrow column keeps only its right end: width 9 gives
        // " DC001004", width 2 gives "07" for column 007. That is why the legend speaks of the
        // last digits.
        const QString codice = sezione(scelte.St) + QStringLiteral("001") + colonne.Campi.mid(i, 3);
        righe[5] += QString(larghezza, QLatin1Char('-')) + Br;
        righe[6] += (QString(larghezza, QLatin1Char(' ')) + codice).right(larghezza) + Br;
      }
    }
    if (output::dispositivo(ambiente).Tipo_Dispositivo == output::Dispositivo_File) return;
    const int w = output::Chiede_80_Colonne(ambiente, int(righe[5].size()));
    if (w == 80 || w == 132) {
      righe[5] = output::Chiudi_Riga(righe[5], QLatin1Char('-'), w, Br);
      righe[6] = output::Chiudi_Riga(righe[6], QLatin1Char(' '), w, Br);
    }
    output::Righe_Scuola(righe, w, scelte.Testo_Scuola);
    righe[4] = QString::fromLatin1(d.titolo) + QStringLiteral(" Anno: ") + scelte.Anno_Sel +
               QStringLiteral(" Data di Stampa:") + scelte.Data_Stampa;
    if (scelte.St == Brogliaccio_Inpdap && !scelte.Anno_St.isEmpty())
      righe[4] += QStringLiteral(" Solo anno:") + scelte.Anno_St;
    if (righe[4].size() > w) {
      righe[3] = righe[4].left(w);
      righe[4] = righe[4].mid(w);
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Prepara_Intestazione_Brogliaccio"), e);
  }
}

void Stampa_Riga_Brogliaccio(platform::Ambiente& ambiente, Stampa_770& stampa,
                             const Scelte_Brogliaccio& scelte, const Colonne_Brogliaccio& colonne,
                             const QString& f, Totali_770& Totali) {
  const QString& Br = stampa.Br;
  const int st = scelte.St;
  try {
    // Counted before anything is printed because the number appears in the line itself; the exits
    // that print nothing take it back.
    ++stampa.PrRiga;
    const QString p = prefissoIdentita(st);
    // The counter keeps its last four digits. The id is the last five characters of the
    // 13-character key: "G_01_____1234" gives "_1234".
    QString identita = Br + (QString(4, QLatin1Char(' ')) + QString::number(stampa.PrRiga)).right(4) + Br +
                       output::FormattaStringa(ambiente, f.mid(8, 5), Testo_Sinistra, 5) + Br;
    for (const QString& campo :
         {QStringLiteral("001001"), QStringLiteral("001002"), QStringLiteral("001003")}) {
      QString valore;
      valoreCampo(f, p + campo, valore);
      identita += output::FormattaStringa(ambiente, valore, Testo_Sinistra, 16) + Br;
    }
    const QString sez = sezione(st);
    QString riga = identita;
    bool stampato = false;
    int righeStampate = 0;
    for (int n = 1;; ++n) {
      // With a year chosen, the other INPDAP rows are passed over but still walked, since the
      // search for the next row starts from each of them. With `P_Anno` 2, row 1 is skipped and
      // row 2 printed if present.
      const bool salta = st == Brogliaccio_Inpdap && !scelte.Anno_St.isEmpty() && n != scelte.P_Anno;
      if (!salta) {
        QString posizione;
        for (qsizetype i = 0; i + 3 <= colonne.Campi.size(); i += 3) {
          const QString c = colonne.Campi.mid(i, 3);
          const int larghezza = colonne.Lunghezze.mid(i, 3).toInt();
          QString valore;
          try {
            if (valoreCampo(f, sez + QStringLiteral("00") + QString::number(n) + c, valore)) {
              const int num = numeroColonna(c);
              // The annotations alone do not make a line.
              if (num < 601) stampato = true;
              // The position must be known before the amounts of the same row are shared out, so
              // column 001 has to precede 004 to 006 in the column list.
              if (st == Brogliaccio_Inps && num == 1) posizione = valore;
              if (totalizzata(c, larghezza)) {
                const double importo = numeroBrogliaccio(valore);
                totale(Totali, num) += importo;
                // INPS amounts are summed twice: in the general total and in that of their
                // position. An amount of column 005 goes to total 5 and also to 55 for the
                // ordinary-pay position, or to 65 for another one.
                if (st == Brogliaccio_Inps && num >= 4 && num <= 6)
                  totale(Totali, num + (posizione == scelte.Matricola_Ordinaria ? 50 : 60)) += importo;
              }
            }
          } catch (const std::exception& e) {
            shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Stampa_Riga_Brogliaccio"), e);
          }
          riga += output::FormattaStringa(ambiente, valore, Testo_Destra, larghezza) + Br;
        }
        // `stampato` is never cleared, so this exit is reached only while the person has no line
        // yet, and the count is taken back once.
        if (!stampato) {
          --stampa.PrRiga;
          return;
        }
        stampa.Stampa_Riga(riga);
        ++righeStampate;
        if (scelte.Riga_Sep) {
          stampa.Output_Riga(stampa.Righe_Intestazione[5]);
          --stampa.Cr;
        }
      }
      if (st != Brogliaccio_Inps && st != Brogliaccio_Inpdap) return;
      // A further row exists when the record holds its marker column: "DC002001" for the second
      // INPS row, "DC002A19" for the second INPDAP row.
      const QString seguente = sez + QStringLiteral("00") + QString::number(n + 1) +
                               (st == Brogliaccio_Inps ? QStringLiteral("001") : QStringLiteral("A19"));
      if (!f.contains(seguente)) {
        // The chosen year had no row: the person leaves no line and gives the number back.
        if (righeStampate == 0) --stampa.PrRiga;
        return;
      }
      // The identity is printed once, on the person's first printed line, even when earlier rows
      // were skipped.
      riga = righeStampate > 0 ? identitaVuota(Br) : identita;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Stampa_Riga_Brogliaccio"), e);
  }
}

void Stampa_Totali_Brogliaccio(platform::Ambiente& ambiente, Stampa_770& stampa,
                               const Scelte_Brogliaccio& scelte, const Colonne_Brogliaccio& colonne,
                               Totali_770& Totali) {
  const QString& Br = stampa.Br;
  const int st = scelte.St;
  try {
    // With separators on, the last line has already been followed by a rule.
    if (!scelte.Riga_Sep) {
      stampa.Output_Riga(stampa.Righe_Intestazione[5]);
      --stampa.Cr;
    }
    // `stato` is the totals line in progress: 1 general, 2 ordinary-pay position, 3 the others.
    // Sections other than INPS stop after the first.
    int stato = 1;
    for (;;) {
      QString riga = Br + QString(4, QLatin1Char(' ')) + Br + QString(5, QLatin1Char(' ')) + Br +
                     QString(16, QLatin1Char(' ')) + Br + QString(16, QLatin1Char(' ')) + Br +
                     QStringLiteral("     T O T A L I") + Br;
      for (qsizetype i = 0; i + 3 <= colonne.Campi.size(); i += 3) {
        const QString c = colonne.Campi.mid(i, 3);
        const int larghezza = colonne.Lunghezze.mid(i, 3).toInt();
        QString testo;
        if (totalizzata(c, larghezza)) {
          testo = testoTotale(totale(Totali, numeroColonna(c)));
        } else if (st == Brogliaccio_Inps && c == QLatin1String("001")) {
          testo = stato == 1   ? QStringLiteral("GENERALI")
                  : stato == 2 ? scelte.Matricola_Ordinaria
                               : scelte.Matricola_Accessoria;
        }
        riga += output::FormattaStringa(ambiente, testo, Testo_Destra, larghezza) + Br;
      }
      stampa.Stampa_Riga(riga);
      stampa.Output_Riga(stampa.Righe_Intestazione[5]);
      if (st != Brogliaccio_Inps || stato == 3) break;
      // After the general totals, those of the ordinary-pay position and then of the others.
      const int da = stato == 1 ? 54 : 64;
      stato = stato == 1 ? 2 : 3;
      // A zero total of column 004 ends the series. With 1000 on the ordinary position and 200 on
      // another, the lines show 1200, 1000 and 200.
      if (totale(Totali, da) == 0) break;
      // The partial sums go over totals 4 to 6 so that the same loop prints them; the general INPS
      // totals are lost from `Totali` afterwards.
      for (int k = 0; k < 3; ++k) totale(Totali, 4 + k) = totale(Totali, da + k);
    }
    QString legenda = QStringLiteral("RUBRICA DESCRIZIONE CAMPI");
    if (st != Brogliaccio_Autonomi)
      legenda += QStringLiteral(" (Le Ultime 3 cifre di ciascuna colonna corrispondono alle voci del CUD)");
    QString righe[2];
    switch (st) {
      case Brogliaccio_Fiscale:
        righe[0] = QStringLiteral(
            "001=Redditi detr.art13/1234-002=Redditi detr.art13/5 -003=Giorni  con detrazioni-005=Ritenute "
            "Irpef      "
            " -006=Addizionale Regionale-010=Addizionale Comunale -101=Imposta Lorda");
        righe[1] = QStringLiteral(
            "102=Detrazioni car.famigl. -107=Detrazioni Lav.Dip.  -351=Totale Compensi Arret.-353=Ritenute "
            "su "
            "Arretrat.-601=Prima Annotazione    -602=Seconda Nota         -603=Terza Nota");
        break;
      case Brogliaccio_Inps:
        righe[0] = QStringLiteral(
            "001=Matricola Azienda    -002=ente pension.=INPS   -003=Ente Pension.=ALTRO  -004=Imponibile "
            "previden. "
            "-005=Imponibile IVS   ");
        righe[1] = QStringLiteral(
            "006=Contrib.Car.Lavorat. -007=Tutti mesi su Emens  -008=Mesi presentaz.Denuncia Emens 0=si "
            "1=no");
        break;
      case Brogliaccio_Collaboratori:
        righe[0] = QStringLiteral(
            "009=Compensi Corrisposti -010=Contributi Dovuti    -011=Contrib.Carico Coll. -012=Contributi "
            "Versati "
            "-013=Tutti mesi su Emens");
        righe[1] = QStringLiteral("014=Mesi presentaz.Denuncia Emens 0=si 1=no");
        break;
      case Brogliaccio_Inpdap:
        righe[0] = QStringLiteral(
            "015=Cod.Fiscale Amm.ne   -018/019/020 Casse Pens.  -022=Anno di riferimento  -023=Imponibile "
            "Pensione  "
            "-024=Contributi Pensione  -025=Imponibile TFS       -026=Contributi TFS      ");
        righe[1] = QStringLiteral(
            "027=Imponibile TFR       -028=Contributi TFR       -029=Imponibile Cassa Cred-030=Contributi "
            "Cassa "
            "Cre.-031=Imponibile ENPDEP    -032=Cotributi ENPDEP");
        break;
      case Brogliaccio_Autonomi:
        righe[0] = QStringLiteral(
            " 19=Causale:A=Prest.Abituali M=Prest.Occasionali   -022=Lordo Corrisposto     -023=Somme non "
            "sogg.a Rit. -025=Altre non sogg.a rit.");
        righe[1] = QStringLiteral(
            "026=Imponibile Irpef    -027=Ritenuta di Acconto   -038=Contributi Car.Datore -039=Contributi "
            "Car.Percepiente");
        break;
      default: break;
    }
    stampa.Stampa_Riga(legenda);
    for (QString& r : righe)
      if (!r.isEmpty()) stampa.Stampa_Riga(r);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Stampa_Totali_Brogliaccio"), e);
  }
}

void Stampa_Brogliaccio(platform::Ambiente& ambiente, Stampa_770& stampa, const Scelte_Brogliaccio& scelte,
                        const Colonne_Brogliaccio& colonne, Totali_770& Totali) {
  // Cleared before the choice is looked at, so that not even the empty choice leaves the sums of
  // an earlier draft.
  Totali.fill(0);
  // "Filler ex 4 non utilizzato": nothing to print.
  if (scelte.St == Brogliaccio_Filler) return;
  try {
    const QString tipo = scelte.St == Brogliaccio_Autonomi ? QStringLiteral("H") : QStringLiteral("G");
    const QString log = ambiente.percorsi().toNative(Nome_File_Log(scelte.Path_Files, tipo, scelte.Anno_Sel));
    int fine = 0;
    Verifica_Esistenza_file(ambiente.host(), stampa.Titolo, 0, log, fine);
    if (fine == 1) return;
    // The type check also ensures that the record has at least one character, which `chopped(1)`
    // requires.
    for (const QString& riga : Record_File_Log(log))
      if (riga.startsWith(tipo))
        Stampa_Riga_Brogliaccio(ambiente, stampa, scelte, colonne, riga.chopped(1), Totali);
    if (stampa.PrRiga != 0) Stampa_Totali_Brogliaccio(ambiente, stampa, scelte, colonne, Totali);
  } catch (const std::exception& e) {
    const auto* errore = dynamic_cast<const platform::Errore*>(&e);
    ambiente.host().beep();
    ambiente.host().messageBox(
        QStringLiteral("Si è verificato l'errore ") +
            shell::Str(errore ? errore->numero() : shell::Errore_Interno) +
            QStringLiteral(". l'esecuzione del programma riprende dalla riga successiva"),
        mb::Information, stampa.Titolo);
  }
}

void Esegui_Brogliaccio(platform::Ambiente& ambiente, Stampa_770& stampa, const Scelte_Brogliaccio& scelte,
                        int dstampa, Colonne_Brogliaccio& colonne, Totali_770& Totali) {
  // The heading knows the device: the file takes only the caption line, the printer may take 80
  // columns.
  output::Stato_Dispositivo& d = output::dispositivo(ambiente);
  d.Tipo_Dispositivo = dstampa == 0   ? output::Dispositivo_Stampante
                       : dstampa == 1 ? output::Dispositivo_Video
                                      : output::Dispositivo_File;
  Prepara_Intestazione_Brogliaccio(ambiente, stampa, scelte, colonne);
  if (!stampa.Apri_Dispositivo(dstampa)) return;
  Stampa_Brogliaccio(ambiente, stampa, scelte, colonne, Totali);
  stampa.Chiudi_dispositivo();
  // Zero covers an empty choice, a LOG file that could not be used and records without fields of
  // this section. The count is read before its reset, which lets the next draft number its lines
  // from 1.
  if (stampa.PrRiga == 0)
    ambiente.host().messageBox(QStringLiteral("Non ci sono elementi da stampare per questa selezione."),
                               mb::Critical);
  stampa.PrRiga = 0;
  output::Ripristina_Carattere(ambiente);
}

}  // namespace returns::m770
