// The field codes of the school documents: articles, the school and its signatures, the window's
// values, the values typed once per run, the five data areas of the student print, and the subjects
// of the study plan with their evaluations and the third area.

#include "prints/students/codici_documento.h"

#include "output/formatta.h"
#include "output/input_va.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "prints/students/letture_documento.h"
#include "prints/students/letture_scuola.h"
#include "prints/students/letture_valutazioni.h"
#include "prints/students/qvalstal.h"
#include "prints/students/valori_anagrafe.h"
#include "prints/students/valori_curricolo.h"
#include "prints/students/valori_iscrizioni.h"
#include "shell/globali.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <algorithm>

namespace prints::students {

namespace {

constexpr int Tipo_Numero = output::Tipi_FormattaStringa::Numero;

// A field's raw text and its layout kind; `vuoto` when the code stands in no range.
struct Valore {
  QString testo;
  int tipo = 0;
  // When true, Prepara_Riga_Documenti returns an empty string without any layout; an empty testo
  // alone still goes through the layout.
  bool vuoto = false;
};

QString Sesso(QVALSTAL& f) { return f.Alu.text(QStringLiteral("fs_alu_sex")); }

// The value typed for a free field (80 to 99), asked once per field unless the person asked not to
// be asked again and a value is kept.
QString valoreLibero(QVALSTAL& f, int codice, int larghezza, const QString& finora) {
  // Parametri_Form carries data both ways: slot 0 goes to the dialog as the line so far plus a
  // marked place for the field, and comes back as the typed text. For code 85 and width 6 the
  // place is "85####", and slot 4 holds where it starts.
  auto& pf = f.Arrays.Parametri_Form;
  QString& tenuto = f.Valori_Campi_Variabili[std::size_t(codice - 80)];
  if (shell::Valore_Iniziale(pf[2]) != 0 && !tenuto.isEmpty()) return tenuto;
  const QString cifre = QString::number(codice);
  pf[4] = QString::number(finora.size());
  pf[0] = finora + cifre + QString(std::max<qsizetype>(0, larghezza - cifre.size()), QLatin1Char('#'));
  pf[1] = QString::number(larghezza);
  pf[3] = f.Alu.text(QStringLiteral("fs_alu_cogn")) + QLatin1Char(' ') + f.Alu.text(QStringLiteral("fs_alu_nome"));
  shell::Globali& g = shell::globali(f.ambiente());
  g.Modo_Esecuzione = QStringLiteral("D");
  g.Cod_Area = QStringLiteral("ALU");
  output::Input_Va dialogo(f.ambiente(), f.Arrays);
  f.host().showModal(dialogo);
  // Closed without "&Ok": no value; the field stays blank and is asked again at its next field.
  if (!dialogo.confermato()) return QString();
  // tenuto refers into the window's list, so the value lasts beyond this field. A value confirmed
  // as empty is asked for again, because the test above wants a non-empty one.
  tenuto = pf[0];
  return tenuto;
}

// The curriculum fields (200 to 249): by occurrence over the student's list when one is read,
// else of the current situation; code 212 split over its fields.
void valoreCurricolo(QVALSTAL& f, int codice, int larghezza, Valore& v) {
  Stato_Documento& d = f.Documento;
  const int c = codice - 200;
  Contesto_Alunno contesto = f.contesto();
  int fine = 0;
  QString testo;
  if (d.Ncur > 0) {
    int& volte = d.Occorrenze_Cur[std::size_t(c)];
    ++volte;
    // Each code has its own count. With three curricula, the first three uses of code 205 show
    // rows 1, 2 and 3, and a fourth stays blank.
    if (volte <= d.Ncur) {
      RiLeggi_Id_Curricoli(f, volte);
      Select_Da_Curricolo_Alunni(contesto, c, testo, v.tipo, fine);
    }
  } else {
    Select_Da_Curricolo_Alunni(contesto, c, testo, v.tipo, fine);
  }
  v.testo = c == 12 ? Parte_Credito(testo, larghezza, f.Punt_212) : testo;
}

// The subject row the cursor stands on; error 9 past the 20 rows of the list.
const QString& rigaMateria(QVALSTAL& f) {
  const Stato_Documento& d = f.Documento;
  if (d.Pr_Pstu < 0 || d.Pr_Pstu > 20) throw platform::Errore(9);
  return d.Materie_Piano[std::size_t(d.Pr_Pstu)];
}

// Moves the subject cursor one row on, loading the list at the first subject field of the document.
void avanzaMateria(QVALSTAL& f, int codice, Valore& v) {
  // Ok_Pstu is the state of the list: 0 not loaded, above 0 the number of subjects, -1 nothing to
  // show. Pr_Pstu is the row in use, from 1. Without a study plan only code 252 settles on -1;
  // codes 250 and 251 leave the list unloaded, so a later field can still try.
  Stato_Documento& d = f.Documento;
  const QString piano = f.Sit.isOpen() && !f.Sit.eof() ? f.Sit.text(QStringLiteral("fs_sit_pstd_id")) : QString();
  if (d.Ok_Pstu == -1) return;
  if (piano.isEmpty()) {
    if (codice == 252) d.Ok_Pstu = -1;
    return;
  }
  if (d.Ok_Pstu == 0) {
    int tipo = 3;
    if (codice == 252) {
      // Code 252 lists the plan held in Piano_St. With the box ticked that plan is not replaced by
      // the current one, so it must have been set before.
      if (!f.Solo_Materie_Con_Debito.isTicked()) d.Piano_St = piano;
      tipo = 1;
    }
    Leggi_Id_Materie_Piano_Studi(f, codice == 252 ? d.Piano_St : piano, d.Materie_Piano, tipo, d.Ok_Pstu);
    if (d.Ok_Pstu == 0) {
      d.Ok_Pstu = -1;
      return;
    }
    d.Pr_Pstu = 1;
    v.testo = d.Materie_Piano[1].left(50);
    return;
  }
  ++d.Pr_Pstu;
  if (d.Pr_Pstu > 20) throw platform::Errore(9);
  // The blank row has the full 78 characters, so the fields that follow read blanks. With 8
  // subjects the ninth name field lands here; the twenty-first raises error 9, as the list ends at
  // row 20.
  if (d.Pr_Pstu > d.Ok_Pstu) d.Materie_Piano[std::size_t(d.Pr_Pstu)] = QString(78, QLatin1Char(' '));
  v.testo = d.Materie_Piano[std::size_t(d.Pr_Pstu)].left(50);
}

QString voto(QVALSTAL& f, const QString& riga, int posizione) {
  // The three characters are the id of a mark, not the mark itself; a blank id gives an empty text
  // without a lookup.
  const QString id = riga.mid(posizione, 3).trimmed();
  if (id.isEmpty()) return QString();
  QString testo;
  Leggi_Id_Voti(f.ambiente(), id, testo, f.Voti_in_Lettere.isTicked() ? 1 : 0);
  return testo;
}

// The average of the listed subjects' marks as code 265 gives it.
QString media(QVALSTAL& f) {
  QString valore = QStringLiteral("0");
  Calcolo_Media_Voti(f, valore);
  return valore;
}

// A number written by the layout of kind 2 ("1.234,50") read back.
double numeroImpaginato(const QString& testo) {
  QString t = testo.trimmed();
  // The dots must go first, or the decimal point made from the comma would be removed too:
  // "1.234,50" becomes "1234,50", then "1234.50".
  t.remove(QLatin1Char('.'));
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  return shell::Valore_Iniziale(t);
}

QString terzaArea(QVALSTAL& f) {
  // Callers cut this row at fixed places: 5 characters from 1, 4 from 7 and 4 from 12. Whatever
  // the extension writes has to keep them; without an extension the dashes are the result.
  QString valori = QStringLiteral("|-----|----|----|");
  if (!f.estensioni().Leggi_Id_Val_3_Area) return valori;
  QString frazione;
  try {
    frazione = Frazione_Scelta(f.Lista_Fraz_Temp.text());
  } catch (const std::exception&) {
    // No time fraction chosen: the row of none is read, which gives the dashes.
  }
  f.estensioni().Leggi_Id_Val_3_Area(f, f.Scuola_Sel.text().left(4), f.Anno_Sc1.text(), frazione, valori);
  return valori;
}

// The subject, evaluation and third-area fields (250 to 274).
void valorePiano(QVALSTAL& f, int codice, int larghezza, Valore& v) {
  switch (codice) {
    case 250:
    case 251:
    case 252: avanzaMateria(f, codice, v); return;
    case 256:
    case 257: v.vuoto = true; return;
    case 258: v.testo = QString::number(f.Credito_Sco_Triennio); return;
    case 259: {
      const QString voce = f.Lista_Fraz_Temp.text();
      const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
      // Skips the dash and the blank after it: "2 - Serale" gives "Serale".
      v.testo = trattino < 0 ? QString() : voce.mid(trattino + 2);
      return;
    }
    case 265: v.testo = media(f); v.tipo = Tipo_Numero; return;
    case 268: v.testo = f.Anno_Deb1.text() + QLatin1Char('/') + f.Anno_Deb2.text(); return;
    case 270: v.testo = terzaArea(f).mid(1, 5); return;
    case 271: v.testo = terzaArea(f).mid(12, 4); return;
    case 272: v.testo = terzaArea(f).mid(7, 4); return;
    case 273: {
      const QString riga = terzaArea(f);
      const double ore = shell::Valore_Iniziale(riga.mid(1, 5).trimmed());
      // The figure at 7 as a percentage of the one at 1: 150 out of 200 gives 75. A divisor of 0
      // leaves the field blank.
      if (ore != 0) {
        v.tipo = Tipo_Numero;
        v.testo = shell::Str(shell::Valore_Iniziale(riga.mid(7, 4).trimmed()) * 100 / ore).trimmed();
      }
      return;
    }
    case 274: {
      const QString voto3 = terzaArea(f).mid(12, 4).trimmed();
      // The average is laid out and read back, so the total starts from the figure as the layout
      // writes it. The third-area mark is added only when it reads as a number: 7,50 and "8" give
      // 15.5, while dashes add nothing.
      double totale = numeroImpaginato(output::FormattaStringa(f.ambiente(), media(f), Tipo_Numero, larghezza));
      bool numero = false;
      const double punti = voto3.toDouble(&numero);
      if (numero) totale += punti;
      v.tipo = Tipo_Numero;
      v.testo = shell::Str(totale).trimmed();
      return;
    }
    default: break;
  }
  // The fields of the subject row the cursor stands on.
  const QString riga = rigaMateria(f);
  // These codes do not move the cursor: they cut the row chosen by the last 250, 251 or 252 field,
  // which has to come earlier in the document. The name fills 0 to 49, the hours start at 60, four
  // mark ids at 62, 65, 68 and 71, the absences at 74, and one last digit stands at 77.
  switch (codice) {
    case 253: v.testo = riga.mid(50, 10); return;
    case 254: v.testo = riga.mid(60, 2); return;
    case 255: {
      const QString ore = riga.mid(60, 2).trimmed();
      if (!ore.isEmpty()) v.testo = shell::Str(shell::Valore_Iniziale(ore) * f.Mlt_Ore).trimmed();
      return;
    }
    case 260: v.testo = voto(f, riga, 62); return;
    case 261: v.testo = voto(f, riga, 65); return;
    case 262: v.testo = voto(f, riga, 68); return;
    case 263: v.testo = voto(f, riga, 71); return;
    case 264: {
      const QString assenze = riga.mid(74, 3);
      if (shell::Valore_Iniziale(assenze.trimmed()) != 0) v.testo = assenze;
      return;
    }
    case 266:
    case 267: {
      const QString recupero = riga.mid(77, 1);
      // Both codes need "6*" somewhere in the row; the last digit then picks 266 for 1 and 267 for
      // 0, so at most one of them prints X.
      if (riga.contains(QLatin1String("6*")) &&
          shell::Valore_Iniziale(recupero) == (codice == 266 ? 1 : 0))
        v.testo = QStringLiteral("X");
      return;
    }
    case 269: {
      const double ore = shell::Valore_Iniziale(riga.mid(60, 2).trimmed());
      if (ore == 0) return;
      v.tipo = Tipo_Numero;
      const double annue = ore * f.Mlt_Ore;
      // The yearly hours stand in the field when there is no multiplier to divide by.
      v.testo = shell::Str(annue).trimmed();
      // v is filled through a reference, so after this error Prepara_Riga_Documenti still lays out
      // the text set above. With 4 hours, a multiplier of 30 and 12 absences the result is 1200 /
      // 120 = 10.
      if (annue == 0) throw platform::Errore(11);
      v.testo = shell::Str(shell::Valore_Iniziale(riga.mid(74, 3).trimmed()) * 100 / annue).trimmed();
      return;
    }
    default: return;
  }
}

void valoreFinestra(QVALSTAL& f, int codice, Valore& v) {
  // The cuts below rely on the form "dd/mm/yyyy": day at 0, month at 3, year at 6. An empty date
  // gives empty parts.
  const QString data = f.Data_Stampa.text();
  switch (codice) {
    case 40: v.testo = f.Anno_Sc1.text(); break;
    case 41: v.testo = f.Anno_Sc2.text(); break;
    case 42: v.testo = f.Classe_Sel.text(); break;
    case 43: v.testo = f.Corso_Sel.text(); break;
    case 44: v.testo = f.Anno_Sc1.text().right(2); break;
    case 45: v.testo = f.Anno_Sc2.text().right(2); break;
    case 46: v.testo = data; break;
    case 47: v.testo = data.mid(0, 2); break;
    case 48: v.testo = data.mid(3, 2); break;
    case 49: v.testo = data.mid(6, 4); break;
    case 50: Leggi_Mese(int(shell::Valore_Iniziale(data.mid(3, 2))), v.testo); break;
    default: break;
  }
}

}  // namespace

// Returns the next piece of a long text and moves Punt_212, counted from 1, past it. A piece ends
// after its last dot or blank, or fills the width when it has neither. "Uno due tre" with width 6
// gives "Uno ", "due " and "tre" while Punt_212 goes from 1 to 5, 9 and 12; further calls give
// nothing. Another text needs it back at 1.
QString Parte_Credito(const QString& testo, int larghezza, int& Punt_212) {
  if (Punt_212 > testo.size() || larghezza <= 0) return QString();
  QString pezzo = testo.mid(Punt_212 - 1, larghezza);
  for (qsizetype i = pezzo.size() - 1; i >= 0; --i)
    if (pezzo.at(i) == QLatin1Char('.') || pezzo.at(i) == QLatin1Char(' ')) {
      pezzo.truncate(i + 1);
      break;
    }
  Punt_212 += int(pezzo.size());
  return pezzo;
}

void Leggi_Id_Firme(QVALSTAL& f, const QString& id, QString& valore, int codice) {
  try {
    platform::db::Recordset rs = f.ambiente().connessione().query(
        QStringLiteral("SELECT fs_firme_desc, fs_firme_nome FROM tb_alu_firme WHERE fs_firme_id = ?"), {id});
    if (rs.eof()) {
      f.host().messageBox(QStringLiteral("La firma associata al codice ") + id +
                              QStringLiteral(" richiamato dal parametro ") + shell::Str(codice) +
                              QStringLiteral(" non è stata trovata"),
                          platform::mb::Critical);
      // valore is left as it came, so the caller clears it beforehand.
      return;
    }
    valore = rs.text(codice % 2 == 1 ? QStringLiteral("fs_firme_nome") : QStringLiteral("fs_firme_desc"));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Leggi_Id_Firme"), e);
  }
}

void Select_Da_Anagrafe_Scuola(QVALSTAL& f, int codice, QString& valore, int& tipo) {
  tipo = 0;
  valore.clear();
  try {
    if (codice >= 10 && codice <= 21) {
      const QString scuola =
          shell::Valore_Iniziale(f.Cod_Ist) != 0 ? f.Cod_Ist : f.Scuola_Sel.text().left(4);
      Leggi_Id_Scuola_Istituto(f.ambiente(), scuola, valore, codice);
    } else if (codice >= 30 && codice <= 35) {
      static const char* const firme[] = {"0001", "0002", "0003"};
      // Two codes share a signature: 30 and 31 read "0001", the even one its fs_firme_desc and the
      // odd one its fs_firme_nome; 34 and 35 read "0003".
      Leggi_Id_Firme(f, QString::fromLatin1(firme[(codice - 30) / 2]), valore, codice);
    }
  } catch (const platform::Errore& e) {
    valore.clear();
    // Error 94 is a column without a value, an ordinary empty field, so it passes without a
    // message. Other errors are shown and stop here, so the document goes on with a blank field.
    if (e.numero() != 94)
      Mostra_Errore_Campo(f.ambiente(), codice, QStringLiteral("della SubSelect_Da_Anagrafe_Scuola"),
                          QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:"), e);
  } catch (const std::exception& e) {
    valore.clear();
    Mostra_Errore_Campo(f.ambiente(), codice, QStringLiteral("della SubSelect_Da_Anagrafe_Scuola"),
                        QStringLiteral(".L'elaboraz.ne riprende dal campo successivo:"), e);
  }
}

// Picks the reader by code range and lays out its text to the field's width. After an error the
// message is shown and the text gathered so far is still laid out, so the field is not dropped
// from the line. Codes in the gaps, such as 4 to 9 or 275 to 299, give an empty string.
QString Prepara_Riga_Documenti(QVALSTAL& f, int codice, int larghezza, const QString& finora) {
  Valore v;
  try {
    if (codice >= 1 && codice <= 3) {
      // A value other than "F" takes the male row: code 2 gives "il" or "la", code 3 nothing or
      // "la".
      const bool femmina = Sesso(f) == QLatin1String("F");
      static const char* const maschio[] = {"o", "il", ""};
      static const char* const femminile[] = {"a", "la", "la"};
      v.testo = QString::fromLatin1((femmina ? femminile : maschio)[codice - 1]);
    } else if (codice >= 10 && codice <= 35) {
      Select_Da_Anagrafe_Scuola(f, codice, v.testo, v.tipo);
    } else if (codice >= 40 && codice <= 50) {
      valoreFinestra(f, codice, v);
    } else if (codice >= 80 && codice <= 99) {
      v.testo = valoreLibero(f, codice, larghezza, finora);
    } else if (codice >= 100 && codice <= 149) {
      Contesto_Alunno c = f.contesto();
      Select_Da_Anagrafe_Alunni(c, codice - 100, v.testo, v.tipo);
    } else if (codice >= 150 && codice <= 199) {
      Contesto_Alunno c = f.contesto();
      // Both slots count from 150, so code 174 arrives as 24 with slot 1.
      Select_Da_Familiari(c, codice - 150, v.testo, v.tipo, codice <= 173 ? 0 : 1);
    } else if (codice >= 200 && codice <= 249) {
      valoreCurricolo(f, codice, larghezza, v);
    } else if (codice >= 250 && codice <= 274) {
      valorePiano(f, codice, larghezza, v);
    } else if (codice >= 300 && codice <= 349) {
      Contesto_Alunno c = f.contesto();
      int fine = 0;
      Select_Da_Iscrizioni_Alunni(c, codice - 300, v.testo, v.tipo, fine);
    } else if (codice >= 350 && codice <= 389) {
      Contesto_Alunno c = f.contesto();
      Select_Da_Varie_Alunni(c, codice - 350, v.testo, v.tipo);
    } else {
      v.vuoto = true;
    }
  } catch (const platform::Errore& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Prepara_Riga_Documenti"), e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Prepara_Riga_Documenti"), e);
  }
  if (v.vuoto) return QString();
  int decimali = 0;
  return output::FormattaStringa(f.ambiente(), v.testo, v.tipo, larghezza, decimali);
}

}  // namespace prints::students
