/*
 * Prints the absences of the current employee, one row for each absence that passes the date
 * filter, and accumulates day totals on the form. RigaDiStampa_da_Assenze loads the absences into
 * form.Asse, then for each one reads the dates, filters, finds the totals slot and builds the
 * cells from the field codes. The slot must be found before the cells, because the day-count cells
 * add to the totals as they are produced. A total therefore grows only when its column is among
 * the printed fields.
 */
#include "prints/staff/righe_assenze.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/staff/decodifiche_assenze.h"
#include "prints/staff/decodifiche_lettura.h"
#include "prints/staff/decodifiche_servizi.h"
#include "prints/staff/periodo.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/righe_comuni.h"
#include "shell/messaggi.h"

namespace prints::staff {

namespace {

using platform::Errore;
namespace codici = platform::codici;
namespace Tipo = output::Tipi_FormattaStringa;

const QString kSubRigheAssenze = QStringLiteral("RigaDiStampa_da_Assenze");
const QString kRipresaAssenze = QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:");

// The state of one call (one employee) and of its current absence.
struct Assenza_In_Stampa {
  // Both dates are kept as text and are empty when the column was null or unreadable.
  QString inizio;
  QString fine;
  // Index of the absence's type in Tipi_Totali_Assenze, used as the slot in the totals arrays; 0
  // collects absences without a type or whose type could not be registered.
  int nTot = 0;
  int ggLavorativi = 0;  // the last working-day count of the call
};

// A day count of a pay period: printed as stored, summed as a number (null prints blank, adds 0).
QString giorni(QVDISTDI& f, const char* colonna, std::array<double, 51>& totali, int n) {
  // n must lie in 0 to 50, the slots of totali. Each call adds to the total, so calling this twice
  // for one absence counts its days twice.
  const QString nome = QString::fromLatin1(colonna);
  if (f.Asse.isNull(nome)) return QString();
  const QString v = f.Asse.text(nome);
  // The conversion runs before the addition, so text that makes it throw leaves the total
  // unchanged.
  totali[static_cast<size_t>(n)] += detail::Numero_Da_Testo(v);
  return v;
}

QString siNo(const platform::db::Recordset& asse, const char* colonna) {
  QString descr;
  const QString nome = QString::fromLatin1(colonna);
  if (!asse.isNull(nome)) Leggi_Si_No(asse.text(nome), descr);
  return descr;
}

QString contaGiorni(QVDISTDI& f, Assenza_In_Stampa& a) {
  int conta = 0;
  // The character at offset 34 chooses the count: "0" takes the days spanned by the two dates,
  // anything else the working days. A selection string too short to reach that offset yields an
  // empty string and so also gives working days.
  if (f.Arrays.Selezioni_Stampa[Area_Assenze].mid(34, 1) == QLatin1String("0")) {
    conta = static_cast<int>(detail::Giorni_Compresi(a.inizio, a.fine));
  } else {
    f.Calcola_GG_Lavorativi(a.inizio, a.fine, conta);
    a.ggLavorativi = conta;
  }
  // The total receives the plain number; the mark added below is only in the printed text.
  f.Totali_GG_Lavorativi[static_cast<size_t>(a.nTot)] += conta;
  const QString testo = QString::number(conta);
  // A working-day count of 12 prints as "(*) 12", one of 10 as "10". The span count doesn't set
  // ggLavorativi, so it doesn't trigger the mark.
  return a.ggLavorativi > 10 ? QStringLiteral("(*) ") + testo : testo;
}

// Returns the cell's text and sets its alignment through tipo. tipo is set before the column is
// read, so it holds even when the read throws and the cell is printed blank.
QString valoreAssenza(QVDISTDI& f, Decodifiche& d, Assenza_In_Stampa& a, int codice, int& tipo) {
  const platform::db::Recordset& asse = f.Asse;
  auto testo = [&asse](const char* colonna) { return asse.text(QString::fromLatin1(colonna)); };
  auto data = [&asse](const char* colonna) { return detail::Data_Testo(asse, QString::fromLatin1(colonna)); };
  tipo = Tipo::Testo_Sinistra;
  switch (codice) {
    case 0: return a.inizio;
    case 1: return a.fine;
    case 2: {
      QString descr;
      if (!asse.isNull(QStringLiteral("fs_assdip_assen")))
        Leggi_Id_Tipo_Assenza(d, testo("fs_assdip_assen"), descr);
      return descr;
    }
    case 3: tipo = Tipo::Testo_Destra; return giorni(f, "fi_assdip_gg1", f.Totali_GP1, a.nTot);
    case 4: tipo = Tipo::Numero; return testo("fn_assdip_perc1");
    case 5: tipo = Tipo::Testo_Destra; return giorni(f, "fi_assdip_gg2", f.Totali_GP2, a.nTot);
    case 6: tipo = Tipo::Numero; return testo("fn_assdip_perc2");
    case 7: tipo = Tipo::Testo_Destra; return giorni(f, "fi_assdip_gg3", f.Totali_GP3, a.nTot);
    case 8: tipo = Tipo::Numero; return testo("fn_assdip_perc3");
    case 9: return testo("fi_assdip_dec_num");
    case 10: return testo("fs_assdip_prot");
    case 11: return data("fd_assdip_prot_dt");
    case 12: return data("fd_assdip_dt_rich");
    case 13: return siNo(asse, "fi_assdip_inv_rag");
    case 14: return siNo(asse, "fi_assdip_comp_acc");
    case 15: return testo("fs_assdip_rag_prot");
    case 16: return data("fd_assdip_rag_dt");
    case 17: return testo("fs_assdip_note");
    case 18: return testo("fs_assdip_motivo");
    case 19: tipo = Tipo::Testo_Destra; return contaGiorni(f, a);
    default: return QString();
  }
}

// The absence's dates, each reported when it cannot be read.
void leggiDate(QVDISTDI& f, Assenza_In_Stampa& a) {
  const char* colonne[] = {"fd_assdip_dt_ini", "fd_assdip_dt_end"};
  QString* date[] = {&a.inizio, &a.fine};
  for (int i = 0; i < 2; ++i) {
    // Each date has its own try, so a bad start date doesn't prevent reading the end date.
    try {
      const QString nome = QString::fromLatin1(colonne[i]);
      // A null date is turned into an error so that it takes the same path as an unreadable one: a
      // message and an empty text.
      if (f.Asse.isNull(nome)) throw Errore(codici::UsoNonValidoNull);
      *date[i] = detail::Data_Testo(f.Asse, nome);
    } catch (const std::exception& e) {
      date[i]->clear();
      // Shown for exceptions that are not an Errore and so carry no number of their own.
      long numero = 51;
      QString descrizione = QString::fromUtf8(e.what());
      if (const auto* err = dynamic_cast<const Errore*>(&e)) {
        numero = err->numero();
        descrizione = err->descrizione();
      }
      f.ambiente().host().messageBox(QStringLiteral("La data dell'assenza del Dipendente ") +
                                         f.Dip.text(QStringLiteral("fs_dip_id")) +
                                         QStringLiteral(" è incoerente") + kRipresaAssenze + shell::ACapo +
                                         shell::Str(numero) + QLatin1Char('-') + descrizione,
                                     platform::mb::Critical);
    }
  }
}

}  // namespace

// Salta becomes 1 only when the query ran and found no rows. On failure it keeps its value, and
// the caller recognises the case by form.Asse not being open.
void Leggi_Tutte_Le_Assenze(QVDISTDI& form, int& Salta) {
  try {
    form.Asse = form.ambiente().connessione().query(
        QStringLiteral("SELECT * FROM tb_per_assdip WHERE fs_assdip_dip_id = ? ORDER BY fd_assdip_dt_ini"),
        {form.Dip.value(QStringLiteral("fs_dip_id"))});
    if (form.Asse.eof()) Salta = 1;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(form.ambiente(), QStringLiteral("Leggi_Tutte_Le_Assenze"), e);
  }
}

// Finds the slot of the absence's type, registering the type on first sight. Element 0 of the
// table holds the number of types in use as text, and the types follow from 1. With "2", "A", "B"
// stored, a new "C" goes into element 3, element 0 becomes "3" and N_Tot is 3.
void Cerca_Contatore_Assenza(QVDISTDI& form, int& N_Tot) {
  auto& tipi = form.Tipi_Totali_Assenze;
  N_Tot = 0;
  if (form.Asse.isNull(QStringLiteral("fs_assdip_tot_ass"))) return;
  const QString tipo = form.Asse.text(QStringLiteral("fs_assdip_tot_ass"));
  const int m = static_cast<int>(detail::Val(tipi[0]));
  for (int i = 1; i <= m && i < static_cast<int>(tipi.size()); ++i) {
    if (tipi[static_cast<size_t>(i)] == tipo) {
      N_Tot = i;
      return;
    }
  }
  // A full table throws before anything is written, so the types already registered stay valid.
  if (m + 1 >= static_cast<int>(tipi.size())) throw Errore(codici::IndiceFuoriIntervallo);
  tipi[static_cast<size_t>(m + 1)] = tipo;
  tipi[0] = QString::number(m + 1);
  N_Tot = m + 1;
}

void RigaDiStampa_da_Assenze(QVDISTDI& form, QString& Riga) {
  platform::Ambiente& env = form.ambiente();
  // Length of what the caller already put in Riga, needed to start the later rows at the same
  // column.
  const int L = static_cast<int>(Riga.size());
  form.OkStampato = 0;
  int contate = 0;
  int salta = 0;
  // Drops any earlier recordset, so that the isOpen test below tells whether this query succeeded.
  form.Asse = platform::db::Recordset();
  Leggi_Tutte_Le_Assenze(form, salta);
  // A query that could not be run has reported itself: there is nothing to walk.
  if (salta == 1 || !form.Asse.isOpen()) {
    if (form.Asse.isOpen()) form.Asse.close();
    return;
  }
  Decodifiche d = Decodifiche_Di(form);
  const std::vector<int> codici = detail::Codici_Di(form.Arrays.Campi_In_Stampa[Area_Assenze]);
  Assenza_In_Stampa a;
  for (; !form.Asse.eof(); form.Asse.moveNext()) {
    leggiDate(form, a);
    // salta still holds the verdict on the previous absence, so it is reset before each filter
    // call.
    salta = Filtro_Tieni;
    Filtra_X_Data(form, Area_Assenze, salta, a.inizio, a.fine);
    if (salta == Filtro_Scarta) continue;
    // Ends the walk for this employee, whereas Filtro_Scarta passes over one absence; the rows
    // come ordered by start date.
    if (salta == Filtro_Fine) break;

    ++contate;
    // The first printed absence continues the row received from the caller. Later ones start from
    // the first L characters of Righe_Intestazione[8], which keeps their cells under the same
    // headings.
    if (contate > 1) Riga = form.Righe_Intestazione[8].left(L);
    try {
      Cerca_Contatore_Assenza(form, a.nTot);
    } catch (const std::exception& e) {
      // An absence whose type finds no slot is still printed, and its days go to slot 0.
      a.nTot = 0;
      detail::Mostra_Errore_Campo(env, shell::Str(0L), QStringLiteral(" della Sub ") + kSubRigheAssenze,
                                  kRipresaAssenze, e);
    }
    for (const int codice : codici) {
      // These codes add neither cell nor separator, unlike other codes without a field, which are
      // laid out with an empty value.
      if (codice >= 20 && codice <= 22) continue;
      int tipo = Tipo::Testo_Sinistra;
      QString v;
      try {
        v = valoreAssenza(form, d, a, codice, tipo);
      } catch (const std::exception& e) {
        v.clear();
        detail::Mostra_Errore_Campo(env, shell::Str(static_cast<long>(codice)),
                                    QStringLiteral(" della Sub ") + kSubRigheAssenze, kRipresaAssenze, e);
      }
      try {
        const int w = detail::Larghezza(form.Lunghezze.Lunghezze_Area_3, codice);
        // The day totals were already updated when v was read, so a cell that fails here is
        // missing from the row but counted in the totals.
        Riga += output::FormattaStringa(env, v, tipo, w) + form.Br;
      } catch (const std::exception& e) {
        detail::Mostra_Errore_Campo(env, shell::Str(static_cast<long>(codice)),
                                    QStringLiteral(" della Sub ") + kSubRigheAssenze, kRipresaAssenze, e);
      }
    }
    form.Stampa_Riga(Riga);
    // Stays 0 when no absence passed the filter; in that case Riga is also left as received.
    form.OkStampato = 1;
    form.StampatoQualcosa = 1;
  }
  form.Asse.close();
}

}  // namespace prints::staff
