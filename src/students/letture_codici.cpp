/*
 * Turns codes kept in the students' data into readable text, from database tables or, at the end,
 * from fixed lists. The plain lookups go through Cerca_Descrizione to detail::Cerca, which reads
 * through the memo and shows failures under the routine's name instead of throwing them. Towns,
 * states and disabilities have rules of their own for missing values and so more code. Results go
 * into a variable of the caller; where a function does not clear it first, an unknown code leaves
 * the old text there, so the caller should set it beforehand.
 */
#include "students/letture_codici.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

#include <cmath>

namespace students {

using platform::Ambiente;
using platform::Errore;
namespace codici = platform::codici;

namespace detail {

// Wraps the memo read of a table row in a function and hands it to the overload below, so that
// both share one way of reporting errors. The lambda holds references, which is fine because it is
// called before this function returns.
void Cerca(Ambiente& ambiente, const QString& nomeSub, const QString& tabella, const QStringList& chiavi,
           const QStringList& valori, const QStringList& colonne, bool codice,
           const std::function<void(const Lettura_Codice&)>& usa) {
  Cerca(
      ambiente, nomeSub,
      [&] {
        return output::memo_letture(ambiente).leggi(ambiente.connessione(), tabella, chiavi, valori, colonne,
                                                    codice);
      },
      usa);
}

// Reads, then uses the result, each step with its own error handling, so that no std::exception
// reaches the caller. When the read fails three messages follow: the error itself, then "object
// not open" from the use step and again from the last line. When only `usa` fails there is one.
void Cerca(Ambiente& ambiente, const QString& nomeSub, const std::function<Lettura_Codice()>& leggi,
           const std::function<void(const Lettura_Codice&)>& usa) {
  std::optional<Lettura_Codice> lettura;
  try {
    lettura = leggi();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
  try {
    // Sends a failed read down the same path as an error in `usa`, which is then never called
    // without a result.
    if (!lettura) throw Errore(codici::OggettoNonAperto);
    usa(*lettura);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
  if (!lettura) shell::Mostra_Errore_Sub(ambiente, nomeSub, Errore(codici::OggettoNonAperto));
}

// Writes a number without needless decimals: 12.0 gives "12" and 2.50 gives "2.5". Null and text
// that is no number throw different errors, so the caller can tell them apart.
QString Numero_Semplice(const QVariant& numero) {
  if (numero.isNull()) throw Errore(codici::UsoNonValidoNull);
  bool ok = false;
  const double v = numero.toDouble(&ok);
  if (!ok) throw Errore(codici::TipoNonCorrispondente);
  // Below 1e15 a whole double converts to qint64 exactly and without overflow; larger ones take
  // the path below.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
  // Ten decimals at most, so 0.00000000001 ends as "0". The decimal point stops the trimming of
  // zeros, which keeps those of the whole part: 1e15 loses its decimals and then the point, and
  // none of its fifteen zeros.
  QString testo = QString::number(v, 'f', 10);
  while (testo.endsWith(QLatin1Char('0'))) testo.chop(1);
  if (testo.endsWith(QLatin1Char('.'))) testo.chop(1);
  return testo;
}

}  // namespace detail

namespace {

// The standard lookup: the row of `tabella` whose `chiave` equals the id, its `colonna` into Descr
// exactly as stored; a missing row or a null column is reported and leaves Descr as it was.
void Cerca_Descrizione(Ambiente& ambiente, const QString& nomeSub, const QString& tabella,
                       const QString& chiave, const QString& colonna, const QString& id, QString& Descr) {
  // The last flag is true for code tables like these; Leggi_id_Alunno_Handicap passes false for
  // rows that belong to one student.
  detail::Cerca(ambiente, nomeSub, tabella, {chiave}, {id}, {colonna}, true,
                [&](const Lettura_Codice& l) { Descr = l.testoNonNullo(0); });
}

// The run's one read of the disabilities of every student, found at its first lookup.
struct Disabilita_Corsa {
  // Kept apart from the pointer because the read may give none: with `letta` set, a null `righe`
  // means "asked, nothing to use" and is not asked again.
  bool letta = false;
  const output::Righe_Per_Chiave* righe = nullptr;
};

// Whether the error is the use of a Null, which Leggi_Id_Comune treats as a missing value and not
// as something to show.
bool erroreNull(const std::exception& e) {
  const auto* errore = dynamic_cast<const Errore*>(&e);
  return errore && errore->numero() == codici::UsoNonValidoNull;
}

}  // namespace

void Leggi_Id_Corso(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Corso"), QStringLiteral("tb_alu_cso"),
                    QStringLiteral("fs_cso_id"), QStringLiteral("fs_cso_desc"), id, Descr);
}

// Tp picks the result: 1 the name, 2 the province, 3 the postal code, 4 the name with the
// province. It does not use detail::Cerca, because here a failure must also empty Descr and a Null
// must pass without a message. With any other Tp a good read leaves Descr as it came.
void Leggi_Id_Comune(Ambiente& ambiente, const QString& id, int Tp, QString& Descr) {
  const QString nomeSub = QStringLiteral("Leggi_Id_Comune");
  // Any failure empties the result; a missing name, province or postal code is no error to report.
  const auto fallito = [&](const std::exception& e) {
    Descr.clear();
    if (!erroreNull(e)) shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  };
  // The same lists on every call, asked several times for every student of a print: the run's
  // answers are found by them at once.
  static const QString tabella = QStringLiteral("tb_usr_comuni");
  static const QStringList chiavi{QStringLiteral("fs_comuni_id")};
  static const QStringList colonne{QStringLiteral("fs_comuni_desc"), QStringLiteral("fs_comuni_pr"),
                                   QStringLiteral("fs_comuni_cap")};
  std::optional<Lettura_Codice> lettura;
  try {
    lettura =
        output::memo_letture(ambiente).leggi(ambiente.connessione(), tabella, chiavi, {id}, colonne, true);
  } catch (const std::exception& e) {
    fallito(e);
  }
  try {
    if (Tp < 1 || Tp > 4) {
      // Nothing to read for another kind.
    } else if (!lettura) {
      // Goes to the handler below, which empties Descr and shows the error, as for any failure in
      // this step.
      throw Errore(codici::OggettoNonAperto);
    } else if (Tp == 4) {
      // "Milano" and "MI" give "Milano (MI)". Descr is assigned when the whole text is ready, so a
      // failure on the province leaves no half-built name.
      const QVariant nome = lettura->valore(0);
      const QVariant provincia = lettura->valore(1);
      Descr = platform::text::valueToText(nome) + QStringLiteral(" (") +
              platform::text::valueToText(provincia) + QStringLiteral(")");
    } else {
      // The order of `colonne` matches Tp: 2 reads index 1, the province. Changing the order of
      // that list changes what each Tp returns.
      Descr = lettura->testoNonNullo(Tp - 1);
    }
  } catch (const std::exception& e) {
    fallito(e);
  }
  // Reached for every Tp, so a failed read empties Descr even for a kind that asks for nothing.
  if (!lettura) fallito(Errore(codici::OggettoNonAperto));
}

// Tp picks the result: 1 the name, 2 the citizenship or else the name, 3 a flag that sets other
// states apart from Italy, whose id is "0001". Other values leave Descr alone.
void Leggi_Id_Stato(Ambiente& ambiente, const QString& id, int Tp, QString& Descr) {
  const QString nomeSub = QStringLiteral("Leggi_Id_Stato");
  const QString italia = QStringLiteral("0001");
  // Tp 2 with neither citizenship nor name: the failure is the caller's.
  std::optional<Errore> perIlChiamante;
  detail::Cerca(ambiente, nomeSub, QStringLiteral("tb_usr_stati"), {QStringLiteral("fs_stati_id")}, {id},
                {QStringLiteral("fs_stati_desc"), QStringLiteral("fs_stati_citt_desc"),
                 QStringLiteral("fs_stati_cee"), QStringLiteral("fs_stati_id")},
                true, [&](const Lettura_Codice& l) {
                  switch (Tp) {
                    case 1: Descr = l.testoNonNullo(0); break;
                    case 2:
                      if (!l.valore(1).isNull()) {
                        Descr = l.testoNonNullo(1);
                      } else {
                        try {
                          Descr = l.testoNonNullo(0);
                        } catch (const Errore& e) {
                          perIlChiamante = e;
                        }
                      }
                      break;
                    // Italy with no flag gives "0" and stays "0". Another state with no flag gives
                    // "2", and so does one whose stored flag is "0". A stored flag other than "0"
                    // is kept as it is.
                    case 3: {
                      // Each step of the flag goes on after its own failure; a failing test counts as
                      // passed.
                      try {
                        const QVariant flag = l.valore(2);
                        if (!flag.isNull())
                          Descr = platform::text::valueToText(flag);
                        else
                          Descr = l.testoNonNullo(3) != italia ? QStringLiteral("2") : QStringLiteral("0");
                      } catch (const std::exception& e) {
                        shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
                      }
                      // True from the start, so that when the test throws before its assignment
                      // the result becomes "2".
                      bool altroStato = true;
                      try {
                        // Both sides are read, as the test reads them, before they are joined.
                        const bool fuoriItalia = l.testoNonNullo(3) != italia;
                        altroStato = Descr == QStringLiteral("0") && fuoriItalia;
                      } catch (const std::exception& e) {
                        shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
                      }
                      if (altroStato) Descr = QStringLiteral("2");
                      break;
                    }
                    default: break;
                  }
                });
  if (perIlChiamante) throw *perIlChiamante;
}

// Ncr picks the result: 0 the description, 1 the grade, 2 the code of the disability. Descr is
// emptied first, so a student without one, or any other Ncr, gives "".
void Leggi_id_Alunno_Handicap(Ambiente& ambiente, const QString& id, QString& Descr, int Ncr) {
  const QString nomeSub = QStringLiteral("Leggi_Id_Alunno_Handicap");
  Descr.clear();
  bool trovato = true;
  QString codice;
  // The same list on every call: the run's answers are found by it at once.
  static const QStringList colonne{QStringLiteral("fs_shd_grd"), QStringLiteral("fs_shd_hd_id")};
  // The disabilities of a student are his own rows, not a code table: inside a run those of every
  // student come from one read (no run writes them), found once for the run; outside it from the
  // student's own.
  const auto leggi = [&] {
    output::Memo_Letture& memo = output::memo_letture(ambiente);
    // The LEFT JOIN also brings students without a disability, which lets the result tell "known,
    // with none" from "unknown student". The order keeps the rows of one student together, lowest
    // disability code first.
    const auto tutteLeRighe = [&] {
      return memo.righe(
          ambiente.connessione(),
          QStringLiteral("SELECT a.fs_alu_id, s.* FROM tb_alu_alunni a LEFT JOIN tb_alu_shd s ON "
                         "s.fs_shd_alu_id = a.fs_alu_id ORDER BY a.fs_alu_id, s.fs_shd_hd_id"));
    };
    const output::Righe_Per_Chiave* tutte = nullptr;
    // Gives nothing outside a run; then the read of all students is asked of the memo on each
    // call.
    if (auto* corsa = memo.dellaCorsa<Disabilita_Corsa>()) {
      if (!corsa->letta) {
        corsa->righe = tutteLeRighe();
        // Set after the read, so if the read throws, the next lookup tries again.
        corsa->letta = true;
      }
      tutte = corsa->righe;
    } else {
      tutte = tutteLeRighe();
    }
    // A student absent from the common read, or a common read that gave nothing, falls through to
    // a read of his own rows.
    if (tutte && tutte->conosce(id)) return tutte->prima(id, colonne);
    return memo.leggi(ambiente.connessione(), QStringLiteral("tb_alu_shd"), {QStringLiteral("fs_shd_alu_id")},
                      {id}, colonne, false);
  };
  detail::Cerca(ambiente, nomeSub, leggi, [&](const Lettura_Codice& l) {
    // Follows the order of `colonne`: the grade is 0 and the code is 1, which serves both Ncr 0
    // and Ncr 2.
    const int colonna = Ncr == 1 ? 0 : 1;
    // A student without a disability is the common case, not an error.
    if (l.numeroErrore(colonna) == codici::NessunRecordCorrente) {
      // A return from the lambda ends just this step; the flag carries the outcome out to the
      // function.
      trovato = false;
      return;
    }
    // A disability recorded without its grade or code reads as empty, like any other field
    // without a value, instead of a message for every such student.
    const QVariant v = l.valore(colonna);
    const QString t = v.isNull() ? QString() : v.toString();
    if (Ncr == 1)
      Descr = t;
    else
      codice = t;
  });
  // Without this, Ncr 0 would look up an empty code for every student without a disability and
  // show an error each time.
  if (!trovato) return;
  // Done after detail::Cerca has finished, so a failure of the second lookup is shown under its
  // own routine's name.
  if (Ncr == 0)
    Leggi_Id_Handicap(ambiente, codice, Descr);
  else if (Ncr == 2)
    Descr = codice;
}

// Empties Descr first, unlike the other plain lookups, so an unknown code leaves no text from an
// earlier student.
void Leggi_Id_Handicap(Ambiente& ambiente, const QString& id, QString& Descr) {
  Descr.clear();
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Handicap"), QStringLiteral("tb_alu_hd"),
                    QStringLiteral("fs_hd_id"), QStringLiteral("fs_hd_desc"), id, Descr);
}

void Leggi_Id_Frazioni(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Frazioni"), QStringLiteral("tb_usr_fraz"),
                    QStringLiteral("fs_fraz_id"), QStringLiteral("fs_fraz_desc"), id, Descr);
}

// Gives the whole row instead of one text and queries the database directly, without the memo. An
// unknown id gives a recordset already at its end and no message; when the query fails, Tut keeps
// what it held.
void Leggi_Id_Tutore(Ambiente& ambiente, const QString& id, platform::db::Recordset& Tut) {
  try {
    Tut = ambiente.connessione().query(QStringLiteral("SELECT * FROM tb_alu_tut WHERE fs_tut_cod_id = ?"),
                                       {id});
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Tutore"), e);
  }
}

void Leggi_Id_Titoli_Stu(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Titoli_Stu"), QStringLiteral("tb_alu_titstd"),
                    QStringLiteral("fs_titstd_id"), QStringLiteral("fs_titstd_desc"), id, Descr);
}

void Leggi_Id_Prof_ni(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Prof_ni"), QStringLiteral("tb_alu_prof"),
                    QStringLiteral("fs_prof_id"), QStringLiteral("fs_prof_desc"), id, Descr);
}

void Leggi_Id_Piano_studi(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Piano_Studi"), QStringLiteral("tb_alu_pstd"),
                    QStringLiteral("fs_pstd_id"), QStringLiteral("fs_pstd_desc"), id, Descr);
}

void Leggi_Id_Esito_Scol(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Esito_Scol"), QStringLiteral("tb_alu_esiti"),
                    QStringLiteral("fs_esiti_id"), QStringLiteral("fs_esiti_desc"), id, Descr);
}

void Leggi_Id_Fornito_Di(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Fornito_di"), QStringLiteral("tb_alu_fdi"),
                    QStringLiteral("fs_fdi_id"), QStringLiteral("fs_fdi_desc"), id, Descr);
}

void Leggi_Id_Esenzione_Tasse(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Esenzione_Tasse"), QStringLiteral("tb_alu_etax"),
                    QStringLiteral("fs_etax_id"), QStringLiteral("fs_etax_desc"), id, Descr);
}

void Leggi_Id_Situazione_Tasse(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Situazione_Tasse"), QStringLiteral("tb_alu_stax"),
                    QStringLiteral("fs_stax_id"), QStringLiteral("fs_stax_desc"), id, Descr);
}

void Leggi_Id_Obbligo_Formativo(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Obbligo_Formativo"), QStringLiteral("tb_alu_ofmt"),
                    QStringLiteral("fs_ofmt_id"), QStringLiteral("fs_ofmt_desc"), id, Descr);
}

void Leggi_Id_Nomade(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Nomade"), QStringLiteral("tb_alu_gn"),
                    QStringLiteral("fs_gn_id"), QStringLiteral("fs_gn_desc"), id, Descr);
}

void Leggi_Id_Asl(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Asl"), QStringLiteral("tb_per_usl"),
                    QStringLiteral("fs_usl_id"), QStringLiteral("fs_usl_desc"), id, Descr);
}

void Leggi_Id_Trasporto(Ambiente& ambiente, const QString& id, QString& Descr) {
  Cerca_Descrizione(ambiente, QStringLiteral("Leggi_Id_Trasporto"), QStringLiteral("tb_alu_mtra"),
                    QStringLiteral("fs_mtra_id"), QStringLiteral("fs_mtra_desc"), id, Descr);
}

namespace {

// The text of code "0", "1", ... in a fixed list; nullptr for any other code.
const char* const* voce(const QString& id, std::initializer_list<const char*> testi) {
  // The code is compared as text with its position: "1" finds the second entry, while "01", " 1"
  // and "" find none.
  int i = 0;
  for (const char* const& testo : testi) {
    // Points into the caller's list, which lives until the end of the call expression, so the
    // pointer must be used at once and not kept.
    if (id == QString::number(i)) return &testo;
    ++i;
  }
  return nullptr;
}

// Changes Descr just when the code is in the list; an unknown code leaves it as it came.
void daLista(const QString& id, QString& Descr, std::initializer_list<const char*> testi) {
  if (const char* const* t = voce(id, testi)) Descr = QString::fromUtf8(*t);
}

}  // namespace

// Any Sesso other than "M", an empty one included, takes the feminine forms: code "1" is
// "Coniugato" for "M" and "Coniugata" otherwise. The two lists must keep the same order.
void Leggi_Stato_Civile(const QString& id, const QString& Sesso, QString& Descr) {
  if (Sesso == QStringLiteral("M"))
    daLista(id, Descr, {"Celibe", "Coniugato", "Separato", "Divorziato", "Vedovo"});
  else
    daLista(id, Descr, {"Nubile", "Coniugata", "Separata", "Divorziata", "Vedova"});
}

// The empty first entry holds position 0, so code "0" sets Descr to "" and "1" is "Uscita
// autorizzata". Removing it would shift every other code by one.
void Leggi_Motivo_Esonero(const QString& id, QString& Descr) {
  daLista(id, Descr,
          {"", "Uscita autorizzata", "Studio Individuale", "Studio con Docente", "Materia Alternativa"});
}

void Leggi_Grado_Parentela(const QString& id, QString& Descr) {
  // Set first because daLista writes only on a match: "6" gives "Fratello/Sor", while "7" or an
  // empty code stays "Altro".
  Descr = QStringLiteral("Altro");
  daLista(id, Descr, {"Padre", "Madre", "Tutore", "Nonno/a", "Zio/a", "Cugino/a", "Fratello/Sor"});
}

void Leggi_Stato_Tutore(const QString& id, QString& Descr) {
  daLista(id, Descr, {"Vivente", "Non Vivente", "Scomparso"});
}

void Leggi_Si_No(const QString& id, QString& Descr) {
  daLista(id, Descr, {"No", "Si"});
}

// As for the exemption reasons, code "0" empties Descr, while a code past "4" leaves the old text.
void Leggi_Motivo_Cessazione(const QString& id, QString& Descr) {
  daLista(id, Descr,
          {"", "Trasferimento", "Proscioglimento", "Interruzione formale con atto ufficiale",
           "Interruzione non giustificata o motivata"});
}

}  // namespace students
