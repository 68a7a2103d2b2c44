/*
 * Turns the personal-data codes of an employee into printable text. The overloads that take the
 * window build a Decodifiche from it, add the surname of the current staff row for the messages
 * and pass on to the overloads that do the work. The school, hamlet and health authority lookups
 * go through Cerca_Codice, while the municipality lookup sorts its own errors and is called again
 * by the school lookup for part of its text. The marital status needs no query.
 */
#include "prints/staff/decodifiche_anagrafe.h"

#include "platform/ambiente/ambiente.h"
#include "prints/staff/decodifiche.h"
#include "prints/staff/decodifiche_lettura.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/righe_comuni.h"
#include "shell/messaggi.h"

#include <array>

namespace prints::staff {

namespace {

using detail::Cerca_Codice;
using platform::Errore;
namespace codici = platform::codici;

const QString kComune = QStringLiteral("Leggi_Id_Comune");

// The surname of the window's current staff row; none before the run opens the staff table (the page
// header asks for the school before that).
QString cognomeCorrente(const QVDISTDI& form) {
  const platform::db::Recordset& dip = form.Dip;
  // isOpen is tested first, so the position is asked only of an open recordset. An empty
  // recordset, or one that stands before its first or past its last row, also gives no surname.
  if (!dip.isOpen() || dip.eof() || dip.bof()) return QString();
  return dip.text(QStringLiteral("fs_dip_cogn"));
}

}  // namespace

void Leggi_Id_Comune(Decodifiche& decodifiche, const QString& id, int Tp, QString& Descr,
                     const QString& cognome) {
  if (detail::Codice_Vuoto(id)) {
    Descr.clear();
    return;
  }
  platform::Ambiente& env = decodifiche.ambiente();
  try {
    // All three columns are read whatever Tp is, so the different kinds of answer for one code
    // make the same request.
    const Lettura_Codice l = decodifiche.leggi(
        QStringLiteral("tb_usr_comuni"), {QStringLiteral("fs_comuni_id")}, {id},
        {QStringLiteral("fs_comuni_desc"), QStringLiteral("fs_comuni_pr"), QStringLiteral("fs_comuni_cap")});
    switch (Tp) {
      case Comune_Nome: Descr = l.testoNonNullo(0); break;
      case Comune_Provincia: Descr = l.testoNonNullo(1); break;
      case Comune_Cap: Descr = l.testoNonNullo(2); break;
      // This case reads with testo, so a null part prints as nothing: a null province gives "ROMA
      // ()". The three cases above read with testoNonNullo, where a null raises the error caught
      // below.
      case Comune_Nome_E_Provincia:
        Descr = l.testo(0) + QStringLiteral(" (") + l.testo(1) + QLatin1Char(')');
        break;
      default: break;
    }
  } catch (const Errore& e) {
    // Cleared before the error is sorted, so every way out of this handler leaves "". A null
    // column then ends without a message, a missing row names the code and the employee, and any
    // other error gets the common message.
    Descr.clear();
    if (e.numero() == codici::UsoNonValidoNull) return;
    if (e.numero() == codici::NessunRecordCorrente) {
      env.host().messageBox(QStringLiteral("Attenzione il codice <") + id +
                                QStringLiteral("> indicato sul dipendente <") + cognome +
                                QStringLiteral("> non esiste nella tabella dei Comuni"),
                            platform::mb::Critical);
      return;
    }
    shell::Mostra_Errore_Sub(env, kComune, e);
  } catch (const std::exception& e) {
    Descr.clear();
    shell::Mostra_Errore_Sub(env, kComune, e);
  }
}

void Leggi_Id_Comune(QVDISTDI& form, const QString& id, int Tp, QString& Descr) {
  Decodifiche d = Decodifiche_Di(form);
  Leggi_Id_Comune(d, id, Tp, Descr, cognomeCorrente(form));
}

void Leggi_Id_Scuola_Istituto(QVDISTDI& form, const QString& id, QString& Descr) {
  Decodifiche d = Decodifiche_Di(form);
  Leggi_Id_Scuola_Istituto(d, id, Descr, cognomeCorrente(form));
}

void Leggi_Id_Scuola_Istituto(Decodifiche& decodifiche, const QString& id, QString& Descr,
                              const QString& cognome) {
  Cerca_Codice(decodifiche, QStringLiteral("Leggi_Id_Scuola_Istituto"), QStringLiteral("tb_usr_user"),
               {QStringLiteral("fs_user_id")}, {id},
               {QStringLiteral("fs_user_tipo"), QStringLiteral("fs_user_nome"),
                QStringLiteral("fs_user_com_id"), QStringLiteral("fs_user_cod_mec")},
               [&](const Lettura_Codice& l) {
                 // Reading the row comes before the municipality lookup, so a school that is not
                 // in the table fails here and no second query is made.
                 const QString inizio =
                     l.testo(0) + QStringLiteral(" - ") + l.testo(1) + QStringLiteral(" - ");
                 QString comune;
                 // This call reports its own failures and gives "" then, so the school text is
                 // still built, with nothing between the two separators.
                 Leggi_Id_Comune(decodifiche, l.testo(2), Comune_Nome_E_Provincia, comune, cognome);
                 Descr = inizio + comune + QStringLiteral(" - Cod.Mec.:") + l.testo(3);
               });
}

void Leggi_Stato_Civile(const QString& id, const QString& Sesso, QString& Descr) {
  struct Parole {
    const char* maschile;
    const char* femminile;
  };
  // The position is the status code: "3" picks the fourth pair, "Divorziato" or "Divorziata".
  static constexpr std::array<Parole, 5> kStati{{{"Celibe", "Nubile"},
                                                 {"Coniugato", "Coniugata"},
                                                 {"Separato", "Separata"},
                                                 {"Divorziato", "Divorziata"},
                                                 {"Vedovo", "Vedova"}}};
  // This test keeps the index below inside the five pairs. An empty code, "5" and "10" all stop
  // here.
  if (id.size() != 1 || id[0] < QLatin1Char('0') || id[0] > QLatin1Char('4')) return;
  const Parole& p = kStati[static_cast<size_t>(id[0].unicode() - '0')];
  Descr = QString::fromLatin1(Sesso == QLatin1String("M") ? p.maschile : p.femminile);
}

void Leggi_Id_Frazioni(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  // Val gives 0 for "", "00" and a text that does not begin with a number, so none of these
  // reaches the database.
  if (detail::Val(id) == 0) {
    Descr.clear();
    return;
  }
  // Whatever fails, the hamlet prints blank.
  Descr.clear();
  Cerca_Codice(decodifiche, QStringLiteral("Leggi_Id_Frazioni"), QStringLiteral("tb_usr_fraz"),
               {QStringLiteral("fs_fraz_id")}, {id}, {QStringLiteral("fs_fraz_desc")},
               [&Descr](const Lettura_Codice& l) { Descr = l.testo(0); });
}

void Leggi_Id_Asl(Decodifiche& decodifiche, const QString& id, QString& Descr) {
  if (detail::Val(id) == 0) {
    Descr.clear();
    return;
  }
  // Nothing clears Descr before this lookup, unlike in Leggi_Id_Frazioni, so a caller that reuses
  // one variable keeps the earlier text after a failure.
  Cerca_Codice(decodifiche, QStringLiteral("Leggi_Id_Asl"), QStringLiteral("tb_per_usl"),
               {QStringLiteral("fs_usl_id")}, {id}, {QStringLiteral("fs_usl_desc")},
               [&Descr](const Lettura_Codice& l) { Descr = l.testo(0); });
}

}  // namespace prints::staff
