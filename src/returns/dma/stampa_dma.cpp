/*
 * Lays out the control listing as fixed-width text, first the heading of a sheet and then one line
 * for each row of the record strings. The heading stores the sheet's column list in
 * `Stato_Elenco`, and the line builders walk that stored list, so a sheet's heading has to be
 * prepared before its lines. Values are found by searching the record string for a code made of
 * quadro, row and field. Each value then passes through one cell formatter, which keeps the
 * columns aligned even when a value cannot be laid out. The E0/V1 rows are also sent to the
 * listing's frame here, while the E1 and Z2 lines go back to the caller.
 */
#include "returns/dma/stampa_dma.h"

#include "output/dispositivo.h"
#include "output/formatta.h"
#include "output/impaginazione.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/letture_invii.h"
#include "returns/monthly/formatta_770.h"
#include "shell/messaggi.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace returns::dma {

namespace {

const QLatin1Char kBlank(' ');

// A negative count gives an empty string.
QString blanks(int n) {
  return QString(std::max(n, 0), kBlank);
}

// Padded with blanks and cut to `larghezza`.
QString adatta(const QString& testo, int larghezza) {
  return testo.size() >= larghezza ? testo.left(larghezza) : testo + blanks(larghezza - int(testo.size()));
}

// Gives 7 as "07". Field codes are searched as text, so the leading zero is part of the match.
QString due(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
QString tre(int n) {
  return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

// The employee counter in three characters: right-aligned, or its last three digits.
QString contatore(int PrRiga) {
  // 7 becomes two blanks and "7", 1234 becomes "234", so the counter takes three places whatever
  // its size.
  const QString n = QString::number(PrRiga);
  return n.size() > 3 ? n.right(3) : n.rightJustified(3, kBlank);
}

// The 16 characters after the first occurrence of `codice`, or nothing when it is absent.
std::optional<QString> valoreStampa(const QString& Stringa, const QString& codice) {
  // Absent and blank are different answers: a field that is there but blank comes back as a string
  // of blanks, and the row builder relies on this to tell a missing row. `mid` gives a shorter
  // text when fewer than 16 characters follow the code.
  const qsizetype p = Stringa.indexOf(codice);
  if (p < 0) return std::nullopt;
  return Stringa.mid(p + codice.size(), 16);
}

// A number that is neither E1 nor Z2 gets the E0-V1 list.
QString campiFoglio(int foglio) {
  switch (foglio) {
    case Foglio_E1: return QString::fromLatin1(Campi_Foglio_E1);
    case Foglio_Z2: return QString::fromLatin1(Campi_Foglio_Z2);
    default: return QString::fromLatin1(Campi_Foglio_E0_V1);
  }
}

// Used by both the heading and the Z2 line, so that a width changed here moves the two together.
// Keep the widths even: the heading centres a two-digit number between two equal halves, for
// example 13 + 2 + 13 for 28.
int larghezzaZ2(int c) {
  if (c == 6) return 28;
  if (c == 7 || c == 26) return 16;
  return 8;
}

// Titles are padded or cut to the column width by the heading. Column 0 carries a separator inside
// its title because its cell holds two things, the counter and the name. A column added to the
// sheet's list without a case here gets a blank title.
QString titoloE0V1(int c, const QString& Br) {
  switch (c) {
    case 0: return QStringLiteral("Pro") + Br + QStringLiteral("Cognome e nome");
    case 1: return QStringLiteral("Dt Iniz.");
    case 2: return QStringLiteral("Dt Fine ");
    case 3: return QStringLiteral("Casse P.");
    case 9: return QStringLiteral("Qualif. ");
    case 10: return QStringLiteral("Ce.Ts.Gg");
    case 26: return QStringLiteral("Re.Fissa");
    case 27: return QStringLiteral("Re.Acces");
    case 28: return QStringLiteral("Re.Ba18%");
    case 29: return QStringLiteral("Ind.I.Sp");
    case 31: return QStringLiteral("Re.Ferie");
    case 32: return QStringLiteral("Imp.Pens");
    case 33: return QStringLiteral("Con.Pens");
    case 37: return QStringLiteral("Car.Lav.");
    case 38: return QStringLiteral("Con.Tfr.");
    case 39: return QStringLiteral("Imp.F.Cr");
    case 40: return QStringLiteral("Con.F.Cr");
    case 42: return QStringLiteral("Imp.13^M");
    case 43: return QStringLiteral("Re.T.Tfr");
    case 44: return QStringLiteral("Re.U.Tfr");
    default: return {};
  }
}

QString titoloE1(int c, const QString& Br) {
  switch (c) {
    case 0: return QStringLiteral("Pro") + Br + QStringLiteral("Cognome e nome");
    case 1: return QStringLiteral("Fondo   ");
    case 3: return QStringLiteral("Dt Sott.");
    case 4: return QStringLiteral("Dt Iniz.");
    case 5: return QStringLiteral("Dt Fine ");
    case 6: return QStringLiteral("%Car.Dip");
    case 7: return QStringLiteral("%Car.Dat");
    case 8: return QStringLiteral("% TFR   ");
    case 9: return QStringLiteral("Dt Sosp.");
    case 11: return QStringLiteral("Tp Cess.");
    case 12: return QStringLiteral("Retribuz");
    case 14: return QStringLiteral("Cont.Dip");
    case 15: return QStringLiteral("Cont.Dat");
    case 16: return QStringLiteral("Cont.Agg");
    case 17: return QStringLiteral("Reintegr");
    case 18: return QStringLiteral("Q.Di.FPC");
    case 19: return QStringLiteral("Q.Da.FPC");
    case 20: return QStringLiteral("L.135/97");
    case 21: return QStringLiteral("Vers.TFR");
    default: return {};
  }
}

// The heading brings these to the width of `larghezzaZ2`: "Cassa " is padded to 8, while
// "Ver.No.Im" has nine characters and loses the last one.
QString titoloZ2(int c) {
  switch (c) {
    case 1: return QStringLiteral("Cassa ");
    case 2: return QStringLiteral("Periodo");
    case 3: return QStringLiteral("Tipo");
    case 4: return QStringLiteral("Data Ve.");
    case 5: return QStringLiteral("Mod.Ver");
    case 6: return QStringLiteral("Numero Conto o Iban");
    case 7: return QStringLiteral("Rif. Versamento");
    case 8: return QStringLiteral("INPDAP");
    case 17: return QStringLiteral("TFR");
    case 18: return QStringLiteral("F.do Cre");
    case 26: return QStringLiteral("Numero Ruolo");
    case 27: return QStringLiteral("Ver.No.Im");
    case 28: return QStringLiteral("Sanzioni ");
    case 29: return QStringLiteral("Eccedenze");
    case 30: return QStringLiteral("Anticipi ");
    default: return {};
  }
}

// One cell of 8 for each of the 19 E0-V1 columns after the first, so "18" stands under column 32
// and "26" under column 39. Any change to `Campi_Foglio_E0_V1` has to be matched here. The bars
// are written in the text, so it lines up with the other lines when `Br` is a single character.
const QString kLegenda = QStringLiteral(
    "|        |        |12-14-  |        |        |        |        |        |        |        |   18   |   "
    "19   |   20   |        |   26   | 27/28  |        |        |        |");

// A chosen school is looked up by the first four characters of the selection; otherwise the two
// codes typed in the choices are shown as they are.
QString testoScuola(platform::Ambiente& ambiente, const Scelte_Elenco& scelte) {
  if (!scelte.Scuola_Sel.isEmpty()) {
    QString testo;
    Leggi_Id_Scuola_Istituto(ambiente, scelte.Scuola_Sel.left(4), testo, 0);
    return testo;
  }
  return scelte.Cod_Mec_Scuola + QStringLiteral(" - Cod.Fisc.") + scelte.Cod_Fis_Scuola;
}

void intestazione(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato, int foglio,
                  bool Da_Log) {
  const QString& Br = scelte.Br;
  output::Righe_Intestazione& r = stato.Righe_Intestazione;
  r.fill(QString());
  // Every column line opens with a separator and each cell adds its own after it, the same pattern
  // the line builders follow.
  for (const std::size_t i : {5, 6, 7, 8}) r[i] = Br;
  const QString campi = campiFoglio(foglio);
  // From here on the line builders use this list. Preparing another sheet replaces it, so the
  // lines of one sheet must be finished before the next heading is made.
  stato.Campi_In_Stampa[0] = campi;

  // Takes two digits at a time; an odd digit left at the end would be ignored.
  for (qsizetype i = 0; i + 1 < campi.size(); i += 2) {
    const int c = campi.mid(i, 2).toInt();
    int w = 8;
    QString titolo;
    if (foglio == Foglio_Z2) {
      w = larghezzaZ2(c);
      titolo = titoloZ2(c);
    } else {
      if (c == 0) w = 20;
      titolo = foglio == Foglio_E1 ? titoloE1(c, Br) : titoloE0V1(c, Br);
    }
    r[5] += QString(w, QLatin1Char('-')) + Br;
    r[6] += adatta(titolo, w) + Br;
    // With a width of 8 this is three blanks, the number and three blanks; with 20 it is nine, the
    // number and nine.
    QString numero = blanks((w - 2) / 2) + due(c) + blanks((w - 2) / 2);
    // These two columns show three fields joined in one cell, as `Crea_Riga_Di_Stampa_da_DMA`
    // builds them, so the heading names all three.
    if (foglio == Foglio_E0_V1 && c == 3) numero = QStringLiteral("03-04-05");
    if (foglio == Foglio_E0_V1 && c == 10) numero = QStringLiteral("10-12-15");
    r[7] += numero + Br;
    r[8] += blanks(w) + Br;
  }
  if (foglio == Foglio_E0_V1 && scelte.Riepilogo)
    r[8] = QStringLiteral("|Codifica da CU  ") + scelte.Anno_Sel + kLegenda;

  // The return also leaves `Larghezza_Stampa` as it was, since it is set only below.
  if (output::dispositivo(ambiente).Tipo_Dispositivo == output::Dispositivo_File) return;

  // Separators are counted too. With a one-character `Br`, the E0-V1 sheet has 20 + 19 × 8 = 172
  // characters of cells and 21 separators, 193 in all.
  const int w = int(r[5].size());
  // Each sheet is a table of its own width: the lines printed under this heading are brought to it.
  output::dispositivo(ambiente).Larghezza_Stampa = w;
  r[10] = QString(w, QLatin1Char('*'));
  const QString scuola = testoScuola(ambiente, scelte);
  output::Righe_Scuola(r, w, scuola);

  QString t = QStringLiteral("Denuncia DMA INPDAP");
  t += foglio == Foglio_E1   ? QStringLiteral(" Quadro E1")
       : foglio == Foglio_Z2 ? QStringLiteral(" Quadro Z2")
                             : QStringLiteral(" Quadri E0-V1");
  t += QStringLiteral(" Anno: ") + scelte.Anno_Sel;
  // A whole-year summary has no single month to name.
  if (!scelte.Riepilogo) t += QStringLiteral(" Mese di: ") + scelte.Mese_Sel;
  if (!scelte.Cod_In.trimmed().isEmpty()) t += QStringLiteral(" Da: ") + scelte.Cod_In;
  if (!scelte.Cod_Fi.trimmed().isEmpty()) t += QStringLiteral(" A: ") + scelte.Cod_Fi;
  if (!scelte.Struttura_Sel.isEmpty()) t += QStringLiteral(" Struttura Retrib.:") + scelte.Struttura_Sel;
  if (!scelte.Tipo_Nomina_Sel.isEmpty()) t += QStringLiteral(" Tipo Nomina:") + scelte.Tipo_Nomina_Sel;
  // The only place where `Da_Log` has an effect: it changes the wording of the title, not the
  // columns.
  if (scelte.Riepilogo)
    t += QStringLiteral(" Riepilogo Intero Anno ") +
         (Da_Log ? QStringLiteral(" da File di Log") : QStringLiteral("da Registro Stipendi"));
  r[4] = t;
}

// One cell of a line, laid out by its kind. A value its kind cannot read prints as 0; any other
// fault is told with the field and the procedure, and the cell stays blank.
QString cellaStampa(platform::Ambiente& ambiente, const QString& testo, int tipo, int larghezza,
                    const QString& campo, const QString& sub) {
  int decimali = 0;
  try {
    return output::Formatta_Cella_Stampa(testo, tipo, larghezza, decimali);
  } catch (const platform::Errore& e) {
    // The "0" is laid out with the same kind and width, so the cell still fills its column. A
    // fault in this second attempt is not caught here and goes up to the caller.
    if (e.numero() == platform::codici::TipoNonCorrispondente) {
      decimali = 0;
      return output::Formatta_Cella(QStringLiteral("0"), tipo, larghezza, decimali);
    }
    ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + campo +
                                   QStringLiteral(" della Sub ") + sub +
                                   QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:") +
                                   shell::ACapo + shell::Str(e.numero()) + QLatin1Char('-') + e.descrizione(),
                               platform::mb::Critical);
    // Blanks of the full width keep the following columns in place.
    return blanks(larghezza);
  }
}

void erroreSub(platform::Ambiente& ambiente, const QString& sub, const QString& seguito, long numero,
               const QString& descrizione) {
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore nella Sub ") + sub + seguito +
                                 shell::ACapo + shell::Str(numero) + QLatin1Char('-') + descrizione,
                             platform::mb::Critical);
}

}  // namespace

void Prepara_Intestazione_DMA(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                              int foglio, bool Da_Log) {
  const QString seguito = QStringLiteral(".L'elaboraz.ne riprende dalla riga successiva:");
  try {
    // A fault is told to the user but not to the caller, and the header lines keep whatever had
    // been filled before it.
    intestazione(ambiente, scelte, stato, foglio, Da_Log);
  } catch (const platform::Errore& e) {
    erroreSub(ambiente, QStringLiteral("Prepara_Intestazione_DMA"), seguito, e.numero(), e.descrizione());
  } catch (const std::exception& e) {
    // A standard exception has no program error number, so the internal one is shown with its
    // text.
    erroreSub(ambiente, QStringLiteral("Prepara_Intestazione_DMA"), seguito, shell::Errore_Interno,
              QString::fromLocal8Bit(e.what()));
  }
}

void Crea_Riga_Di_Stampa_da_DMA(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                                const Stato_Elenco& stato, const QString& Stringa, QString& Riga, int Nr,
                                const QString& Quadro, const QString& Anno_Rif, int& Trovata) {
  const QString& Br = scelte.Br;
  const QString campi = stato.Campi_In_Stampa[0];
  Riga = Br;
  Trovata = 1;
  // Field 01 tells whether the row is there, also when the sheet does not show it: the rows of a
  // column list without it (none at all before the sheet's header is prepared) still end.
  bool conCampo01 = false;
  for (qsizetype i = 0; i + 1 < campi.size(); i += 2) conCampo01 = conCampo01 || campi.mid(i, 2).toInt() == 1;
  if (!conCampo01 && !valoreStampa(Stringa, Quadro + tre(Nr) + QStringLiteral("0") + due(1))) {
    Trovata = 0;
    return;
  }
  for (qsizetype i = 0; i + 1 < campi.size(); i += 2) {
    const int c = campi.mid(i, 2).toInt();
    if (c == 0) {
      QString testo;
      // Only the first row of an employee carries the counter and the name; later rows leave the
      // same space blank, 3 + separator + 16.
      if (Nr == 1)
        testo = contatore(stato.PrRiga) + Br +
                valoreStampa(Stringa, QStringLiteral("D0001002")).value_or(QString()).trimmed() + kBlank +
                valoreStampa(Stringa, QStringLiteral("D0001003")).value_or(QString()).trimmed();
      else
        testo = blanks(3) + Br + blanks(16);
      Riga +=
          cellaStampa(ambiente, testo, 0, 20, shell::Str(c), QStringLiteral("Crea_Riga_Di_Stampa_da_DMA")) +
          Br;
      continue;
    }
    // Starting kind of the cell: 1 up to column 15, 2 for the columns above it. Joined and empty
    // cells are switched to kind 0, plain text, further down.
    int tipo = c <= 15 ? 1 : 2;
    int f = c;
    QString testo;
    // Usually runs once. For columns 3 and 10 it goes on through fields 3, 4, 5 or 10, 12, 15,
    // with `f` moving along while `c` stays on the column. Values "1", "2" and "3" in fields 3 to
    // 5 give "1 2 3".
    for (;;) {
      // Row 2 of E0 gives "E0002009" for field 9, but "E0002A37" for field 37: fields 37 and 38
      // have an "A" where the others have a zero.
      const QString codice =
          Quadro + tre(Nr) + ((f == 37 || f == 38) ? QStringLiteral("A") : QStringLiteral("0")) + due(f);
      const std::optional<QString> v = valoreStampa(Stringa, codice);
      if (v) {
        // Field 15 is cut from the right end of its 16 characters without trimming, so it always
        // adds its last three places to the joined cell.
        testo += f == 15 ? v->right(3) : v->trimmed();
        // In the summary a V1 row whose dates are empty shows "V1-Anno" in place of the start and
        // the reference year in place of the end.
        if (scelte.Riepilogo && Quadro == QLatin1String("V1") && testo == QLatin1String("/ /")) {
          if (f == 1)
            testo = QStringLiteral("V1-Anno");
          else if (f == 2)
            testo = Anno_Rif;
        }
        if (f == 3 || f == 4) {
          tipo = 0;
          testo += kBlank;
          ++f;
          continue;
        }
        if (f == 10) {
          tipo = 0;
          testo += blanks(2);
          f = 12;
          continue;
        }
        if (f == 12) {
          tipo = 0;
          f = 15;
          continue;
        }
        break;
      }
      // A missing part leaves two blanks, the room of a one-character value and its separating
      // blank, so the parts after it keep their position.
      if (f == 3 || f == 4) {
        tipo = 0;
        testo += blanks(2);
        ++f;
        continue;
      }
      if (f == 10 || f == 12) {
        testo += blanks(4);
        f = f == 10 ? 12 : 15;
        continue;
      }
      // Without field 01 the row does not exist. `Riga` already holds the beginning of a line at
      // this point, so the caller must look at `Trovata` before using it.
      if (f == 1) {
        Trovata = 0;
        return;
      }
      // Reached when the last field searched is missing and nothing was collected. Kind 0 makes
      // the cell stay blank text instead of being read as a date or a number.
      if (testo.trimmed().isEmpty()) {
        testo = blanks(8);
        tipo = 0;
      }
      break;
    }
    // A fault message names `f`, the last field searched, which for the joined columns is not the
    // column number: column 10 is reported as 15.
    Riga +=
        cellaStampa(ambiente, testo, tipo, 8, shell::Str(f), QStringLiteral("Crea_Riga_Di_Stampa_da_DMA")) +
        Br;
  }
}

void Crea_Riga_Di_Stampa_da_FP(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                               const Stato_Elenco& stato, QString id, const QString& Stringa, QString& Riga,
                               int Nr, int& Trovata) {
  const QString& Br = scelte.Br;
  // Row 2 is there when the string contains "E1002001". This is tested before `Riga` is touched.
  if (!Stringa.contains(QStringLiteral("E1") + tre(Nr) + QStringLiteral("001"))) {
    Trovata = 0;
    return;
  }
  Trovata = 1;
  const QString campi = stato.Campi_In_Stampa[0];
  Riga = Br;
  for (qsizetype i = 0; i + 1 < campi.size(); i += 2) {
    const int c = campi.mid(i, 2).toInt();
    if (c == 0) {
      QString testo;
      // The name is looked up once per employee, on the first row. It is brought to exactly 16
      // characters, so that counter, separator and name fill the 20 of column 0 when `Br` is one
      // character.
      if (Nr == 1) {
        QString nome;
        Leggi_Id_Dipendente(ambiente, id, nome, 0);
        testo = contatore(stato.PrRiga) + Br + adatta(nome, 16);
      } else {
        testo = blanks(3) + Br + blanks(16);
      }
      Riga +=
          cellaStampa(ambiente, testo, 0, 20, shell::Str(c), QStringLiteral("Crea_Riga_Di_Stampa_da_FP")) +
          Br;
      continue;
    }
    // E1 field numbers always have three digits, with no "A" variant: field 12 of row 1 is
    // "E1001012".
    const std::optional<QString> v = valoreStampa(Stringa, QStringLiteral("E1") + tre(Nr) + tre(c));
    const QString testo = v ? v->trimmed() : blanks(8);
    // The fund, the dates and the cessation type are laid out as text; the percentages and amounts
    // use kind 2. A new text column has to be added to this test.
    const bool testuale = c == 1 || c == 3 || c == 4 || c == 5 || c == 9 || c == 11;
    Riga += cellaStampa(ambiente, testo, testuale ? 0 : 2, 8, shell::Str(c),
                        QStringLiteral("Crea_Riga_Di_Stampa_da_FP")) +
            Br;
  }
}

// Unlike the other two builders it has no `Trovata`: a line is made even when nothing is found for
// the slip, so the caller has to know which slips exist.
void Crea_Riga_Di_Stampa_da_Z2(platform::Ambiente& ambiente, const Scelte_Elenco& scelte,
                               const Stato_Elenco& stato, const QString& Stringa, QString& Riga,
                               const QString& Nr_Distinta) {
  const QString& Br = scelte.Br;
  const QString campi = stato.Campi_In_Stampa[0];
  Riga = Br;
  for (qsizetype i = 0; i + 1 < campi.size(); i += 2) {
    const int c = campi.mid(i, 2).toInt();
    // For slip "001" field 17 is searched as "Z2001A17" and field 8 as "Z2001008".
    const QString parte = c == 17 ? QStringLiteral("A17") : tre(c);
    QString v;
    returns::monthly::Ricerca_Valore_Campo(QStringLiteral("Z2") + Nr_Distinta + parte, Stringa, v);
    // Amount columns take kind 2, everything else is text, including the account and payment
    // references.
    const bool importo = c == 8 || c == 17 || c == 18 || (c >= 27 && c <= 30);
    Riga += cellaStampa(ambiente, v.trimmed(), importo ? 2 : 0, larghezzaZ2(c), tre(c),
                        QStringLiteral("Crea_Riga_Di_Stampa_da_Z2")) +
            Br;
  }
}

void Stampa_Righe_DMA(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& stato,
                      const QString& /*id*/, const QString& Stringa, int Quadro_Sel,
                      const QString& Anno_Rif) {
  // Both quadri are printed with the column list of the E0-V1 sheet, so one heading serves the
  // two.
  const QString quadro = Quadro_Sel == 0 ? QStringLiteral("E0") : QStringLiteral("V1");
  const QString seguito = QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:");
  try {
    // Rows must be numbered without gaps from 1: if rows 1 and 3 are present, row 3 is not printed
    // because the search stops at 2.
    for (int nr = 1;; ++nr) {
      QString riga;
      int trovata = 0;
      Crea_Riga_Di_Stampa_da_DMA(ambiente, scelte, stato, Stringa, riga, nr, quadro, Anno_Rif, trovata);
      if (trovata == 0) break;
      Stampa_Riga(ambiente, scelte, stato, riga);
      if (scelte.Riga_Sep) {
        Output_Riga(ambiente, scelte, stato.Righe_Intestazione[5]);
        --stato.Cr;
      }
    }
  } catch (const platform::Errore& e) {
    // The `try` encloses the whole loop, so a fault that gets here ends the rows of this employee;
    // the function then returns normally and the caller can go on with the next one.
    erroreSub(ambiente, QStringLiteral("Stampa_Righe_DMA"), seguito, e.numero(), e.descrizione());
  } catch (const std::exception& e) {
    erroreSub(ambiente, QStringLiteral("Stampa_Righe_DMA"), seguito, shell::Errore_Interno,
              QString::fromLocal8Bit(e.what()));
  }
}

}  // namespace returns::dma
