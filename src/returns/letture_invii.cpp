#include "returns/letture_invii.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/valori_dma.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QHash>
#include <QVariant>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace returns {

namespace {

namespace codici = platform::codici;

// The column's text; a Null is an error of the lookup (its message is shown by the caller's trap).
QString nonNullo(const platform::db::Recordset& rs, const QString& colonna) {
  if (rs.value(colonna).isNull()) throw platform::Errore(codici::UsoNonValidoNull);
  return rs.text(colonna);
}

void maiuscolo(QString& testo) {
  if (testo.isEmpty()) return;
  // Most texts are plain ASCII already in capitals with nothing to trim: those stay as they are
  // without being converted (the lookups of a run ask for thousands).
  const auto spazio = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
  const char16_t* c = reinterpret_cast<const char16_t*>(std::as_const(testo).constData());
  const char16_t* const fine = c + testo.size();
  bool uguale = !spazio(*c) && !spazio(fine[-1]);
  for (; uguale && c != fine; ++c) uguale = *c < 0x80 && !(*c >= u'a' && *c <= u'z');
  if (!uguale) testo = testo.toUpper().trimmed();
}

platform::db::Recordset riga(platform::Ambiente& ambiente, const QString& sql, const QVariant& chiave) {
  return ambiente.connessione().query(sql, {chiave});
}

void errore(platform::Ambiente& ambiente, const char* nome, const std::exception& e) {
  shell::Mostra_Errore_Sub(ambiente, QString::fromLatin1(nome), e);
}

// The row of a code table or of an employee by its key, through the run's lookup memory: inside a
// run a row found is read once; one not found is read again, so its message still comes.
output::Lettura_Codice lettura(platform::Ambiente& ambiente, const QString& tabella, const QString& chiave,
                               const QString& valore, const QStringList& colonne) {
  return output::memo_letture(ambiente).leggi(ambiente.connessione(), tabella, {chiave}, {valore}, colonne);
}

// Whether the read found its row: its first column, the key, is there.
bool trovata(const output::Lettura_Codice& l) {
  return l.numeroErrore(0) != codici::NessunRecordCorrente;
}

// The columns of tb_usr_user that the selectors take, the key first.
enum Colonna_Istituto {
  Ist_Id,
  Ist_Cod_Mec,
  Ist_Tipo,
  Ist_Nome,
  Ist_Cod_Fis,
  Ist_Com_Id,
  Ist_Indi,
  Ist_Tel,
  Ist_Fax,
  Ist_Email,
  Ist_Cap,
  Ist_Ordine
};
const QStringList& colonneIstituto() {
  static const QStringList c{
      QStringLiteral("fs_user_id"),    QStringLiteral("fs_user_cod_mec"), QStringLiteral("fs_user_tipo"),
      QStringLiteral("fs_user_nome"),  QStringLiteral("fs_user_cod_fis"), QStringLiteral("fs_user_com_id"),
      QStringLiteral("fs_user_indi"),  QStringLiteral("fs_user_tel"),     QStringLiteral("fs_user_fax"),
      QStringLiteral("fs_user_email"), QStringLiteral("fs_user_cap"),     QStringLiteral("fs_user_ordine")};
  return c;
}

// The columns of tb_cnl_dip that the selectors take, the key first: one read gives them all.
enum Colonna_Dipendente {
  Dip_Id,
  Dip_Cogn,
  Dip_Nome,
  Dip_Cod_Fisc,
  Dip_Sex,
  Dip_Dnasc,
  Dip_Cnasc_Id,
  Dip_Res_Comune,
  Dip_Res_Via,
  Dip_Res_Cap,
  Dip_Email,
  Dip_Cod_Inps
};
const QStringList& colonneDipendente() {
  static const QStringList c{QStringLiteral("fs_dip_id"),       QStringLiteral("fs_dip_cogn"),
                             QStringLiteral("fs_dip_nome"),     QStringLiteral("fs_dip_cod_fisc"),
                             QStringLiteral("fs_dip_sex"),      QStringLiteral("fd_dip_dnasc"),
                             QStringLiteral("fs_dip_cnasc_id"), QStringLiteral("fs_dip_res_comune"),
                             QStringLiteral("fs_dip_res_via"),  QStringLiteral("fs_dip_res_cap"),
                             QStringLiteral("fs_dip_email"),    QStringLiteral("fs_dip_cod_inps")};
  return c;
}

// An employee looked up: his read, whether it found him, and the answers of the selectors already
// given without a message (each asked again gives the same text: the row does not change in a run).
struct Dipendente_Letto {
  output::Lettura_Codice rs;
  bool trovato = false;
  // By selector (0 to 13), with a bit for each one given: a run asks several of every employee,
  // and forgetting them all for the next one is one store.
  std::array<QString, 14> risposte;
  std::uint32_t date = 0;
  const QString* risposta(int Tp) const {
    return Tp >= 0 && Tp < int(risposte.size()) && (date >> Tp & 1U) != 0 ? &risposte[std::size_t(Tp)]
                                                                          : nullptr;
  }
  void ricorda(int Tp, const QString& testo) {
    if (Tp < 0 || Tp >= int(risposte.size())) return;
    risposte[std::size_t(Tp)] = testo;
    date |= 1U << Tp;
  }
};

// The employees of the run last looked up in its staff read, by their code as asked, the last
// first: a run asks for one employee's lookups together, and for the one before him while it writes
// his declaration. Any other is taken again from the staff read, which gives him the same way.
struct Dipendenti_Della_Corsa {
  // The run's staff read, once asked for (null when it could not be made).
  bool chiesti = false;
  const output::Righe_Per_Chiave* tutti = nullptr;
  struct Ultimo {
    bool letto = false;
    QString id;
    Dipendente_Letto dipendente;
  };
  std::array<Ultimo, 2> ultimi;
  // The place in `ultimi` of the last one: the two change places without being moved.
  std::size_t primo = 0;
};

void leggiIn(Dipendente_Letto& d, output::Lettura_Codice rs) {
  d.rs = std::move(rs);
  d.trovato = trovata(d.rs);
  d.date = 0;
}

// The employee `id`: inside a run the whole staff comes from one read, the first time one is asked
// (no run writes them); an employee that read does not know, and every one outside a run, from his
// own keyed read (then held by `proprio`). The answer holds until the next call.
Dipendente_Letto* dipendente(platform::Ambiente& ambiente, const QString& id,
                             std::optional<Dipendente_Letto>& proprio) {
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  Dipendenti_Della_Corsa* corsa = memo.dellaCorsa<Dipendenti_Della_Corsa>();
  if (corsa != nullptr) {
    auto& ultimo = corsa->ultimi[corsa->primo];
    if (ultimo.letto && ultimo.id == id) return &ultimo.dipendente;
    auto& penultimo = corsa->ultimi[1 - corsa->primo];
    if (penultimo.letto && penultimo.id == id) {
      corsa->primo = 1 - corsa->primo;
      return &penultimo.dipendente;
    }
  }
  // Only the columns the lookups give: the staff table has some forty more. A database without one
  // of them refuses the read, and every employee then comes from his own keyed read, which tells
  // that column missing as before. No order: the code is the table's key, one row each (rows of
  // one code that came apart would have their employee read on his own).
  static const QString sql = QStringLiteral("SELECT fs_dip_id, ") +
                             colonneDipendente().join(QStringLiteral(", ")) +
                             QStringLiteral(" FROM tb_cnl_dip");
  const output::Righe_Per_Chiave* tutti = corsa != nullptr && corsa->chiesti ? corsa->tutti : nullptr;
  if (corsa == nullptr || !corsa->chiesti) {
    tutti = memo.righe(ambiente.connessione(), sql);
    if (corsa != nullptr) {
      corsa->chiesti = true;
      corsa->tutti = tutti;
    }
  }
  if (tutti) {
    // The read's fields are the lookups' columns in their order: taken by place from the
    // employee's row, as a keyed read of them gives them.
    std::optional<output::Lettura_Codice> riga;
    if (tutti->campi() == colonneDipendente().size()) riga = tutti->primaRiga(id);
    if (riga || tutti->conosce(id)) {
      output::Lettura_Codice rs = riga ? std::move(*riga) : tutti->prima(id, colonneDipendente());
      if (corsa != nullptr) {
        // The older of the two makes room, and the new one comes first.
        corsa->primo = 1 - corsa->primo;
        auto& nuovo = corsa->ultimi[corsa->primo];
        nuovo.letto = true;
        nuovo.id = id;
        leggiIn(nuovo.dipendente, std::move(rs));
        return &nuovo.dipendente;
      }
      leggiIn(proprio.emplace(), std::move(rs));
      return &*proprio;
    }
  }
  leggiIn(proprio.emplace(), lettura(ambiente, QStringLiteral("tb_cnl_dip"), QStringLiteral("fs_dip_id"), id,
                                     colonneDipendente()));
  return &*proprio;
}

}  // namespace

void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& id, QString& Descr, int Tp) {
  Descr.clear();
  try {
    const output::Lettura_Codice rs =
        lettura(ambiente, QStringLiteral("tb_usr_user"), QStringLiteral("fs_user_id"), id, colonneIstituto());
    if (!trovata(rs)) throw platform::Errore(codici::NessunRecordCorrente);
    switch (Tp) {
      case 0:
        Descr = rs.testo(Ist_Cod_Mec) + QLatin1Char('-') + rs.testo(Ist_Tipo) + QLatin1Char(' ') +
                rs.testo(Ist_Nome);
        break;
      case 1: try { Descr = rs.testoNonNullo(Ist_Tipo);
        } catch (const platform::Errore& e) {
          errore(ambiente, "Leggi_Id_Scuola_Istituto", e);
        }
        if (Descr.trimmed().isEmpty()) Descr = rs.testoNonNullo(Ist_Nome);
        break;
      case 2: Descr = rs.testo(Ist_Cod_Fis).trimmed(); break;
      case 3: Descr = rs.testoNonNullo(Ist_Com_Id); break;
      case 4: Descr = rs.testo(Ist_Indi); break;
      case 5: Descr = rs.testo(Ist_Tel); break;
      case 6: Descr = rs.testo(Ist_Fax); break;
      case 7: Descr = rs.testo(Ist_Email); break;
      case 8: Descr = rs.testo(Ist_Cap); break;
      case 9: Descr = rs.testo(Ist_Ordine); break;
      default: break;
    }
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Id_Scuola_Istituto", e);
  }
  maiuscolo(Descr);
}

namespace {

// The descriptions of the pay structures a run has found, by code as asked: a run asks for one on
// every listing line, and the lookup memory would give the same row again. A structure not found,
// or without a description, is not kept: its message comes again.
struct Strutture_Della_Corsa {
  QHash<QString, QString> descrizioni;
  // The last one given, found again without a search: the lines of a listing mostly share theirs.
  QString ultima;
  const QString* ultimaDescrizione = nullptr;
};

}  // namespace

void Leggi_Id_Strutt_Retr(platform::Ambiente& ambiente, const QString& id, QString& Descr) {
  Strutture_Della_Corsa* corsa = output::memo_letture(ambiente).dellaCorsa<Strutture_Della_Corsa>();
  if (corsa != nullptr) {
    if (corsa->ultimaDescrizione != nullptr && corsa->ultima == id) {
      Descr = *corsa->ultimaDescrizione;
      return;
    }
    if (const auto trovata = corsa->descrizioni.constFind(id); trovata != corsa->descrizioni.constEnd()) {
      corsa->ultima = id;
      corsa->ultimaDescrizione = &*trovata;
      Descr = *trovata;
      return;
    }
  }
  try {
    static const QStringList colonne{QStringLiteral("fs_strl_des")};
    const output::Lettura_Codice rs =
        lettura(ambiente, QStringLiteral("tb_sti_stru_liq"), QStringLiteral("fs_strl_id"), id, colonne);
    Descr = rs.testoNonNullo(0);
    if (corsa != nullptr && rs.completa()) {
      corsa->ultima = id;
      corsa->ultimaDescrizione = &*corsa->descrizioni.insert(id, Descr);
    }
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Id_Strutt_Retr", e);
  }
}

namespace {

// One selector of the employee read (`rs`), as Leggi_Id_Dipendente gives it. True when it told
// nothing and asked nothing else: its answer is then the same every time.
bool selettoreDipendente(platform::Ambiente& ambiente, const output::Lettura_Codice& rs, QString& Descr,
                         int Tp) {
  bool pulita = true;
  try {
    switch (Tp) {
      case 0: Descr = rs.testo(Dip_Cogn).trimmed() + QLatin1Char(' ') + rs.testo(Dip_Nome).trimmed(); break;
      case 1: Descr = rs.testoNonNullo(Dip_Cod_Fisc).trimmed(); break;
      case 3: Descr = rs.testo(Dip_Sex); break;
      case 4: Descr = rs.testoNonNullo(Dip_Cogn).trimmed(); break;
      case 5: Descr = rs.testoNonNullo(Dip_Nome).trimmed(); break;
      case 6: Descr = rs.testoNonNullo(Dip_Dnasc); break;
      case 7: Descr = rs.testo(Dip_Cnasc_Id); break;
      case 8: Descr = rs.testo(Dip_Res_Comune); break;
      case 9: Descr = rs.testo(Dip_Res_Via); break;
      case 10: Descr = rs.testo(Dip_Res_Cap); break;
      case 11: Descr = rs.testo(Dip_Email); break;
      case 12: Descr = rs.testo(Dip_Cod_Inps); break;
      case 13: {
        // The municipality's own lookup may tell something: asked again each time.
        pulita = false;
        QString comune;
        try {
          Leggi_Id_Comune(ambiente, rs.testoNonNullo(Dip_Cnasc_Id), Comune_Nome_E_Provincia, comune);
        } catch (const platform::Errore& e) {
          errore(ambiente, "Leggi_Id_Dipendente", e);
        }
        Descr = QStringLiteral("CF:") + rs.testo(Dip_Cod_Fisc).trimmed() + QStringLiteral("-Nato a:") +
                comune + QStringLiteral(" il ") + rs.testo(Dip_Dnasc);
        if (!rs.valore(Dip_Email).isNull()) Descr += QStringLiteral("- E_Mail:") + rs.testo(Dip_Email);
        break;
      }
      default: break;
    }
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Id_Dipendente", e);
    pulita = false;
  }
  if (Descr != QLatin1String("ERRORE")) maiuscolo(Descr);
  return pulita;
}

}  // namespace

void Leggi_Id_Dipendente(platform::Ambiente& ambiente, QString& id,
                         std::initializer_list<std::pair<QString*, int>> campi) {
  for (const auto& [Descr, Tp] : campi) Descr->clear();
  std::optional<Dipendente_Letto> proprio;
  Dipendente_Letto* rs = nullptr;
  try {
    rs = dipendente(ambiente, id, proprio);
    while (!rs->trovato && id.size() < 8) {
      id.prepend(QLatin1Char('0'));
      rs = dipendente(ambiente, id, proprio);
    }
  } catch (const std::exception& e) {
    // Each selector would have met the same fault of the lookup.
    for (const auto& [Descr, Tp] : campi) {
      errore(ambiente, "Leggi_Id_Dipendente", e);
      maiuscolo(*Descr);
    }
    return;
  }
  for (const auto& [Descr, Tp] : campi) {
    if (!rs->trovato) {
      try {
        const platform::Errore e(codici::NessunRecordCorrente);
        if (output::memo_letture(ambiente).primaVolta(QStringLiteral("Leggi_Id_Dipendente:") + id))
          ambiente.host().messageBox(QStringLiteral("Attenzione, il dipendente con codice <") + id +
                                         QStringLiteral("> Non esiste - Errore ") + shell::Str(e.numero()) +
                                         QLatin1Char('-') + e.descrizione(),
                                     platform::mb::Critical);
        *Descr = QStringLiteral("ERRORE");
      } catch (const std::exception& e) {
        errore(ambiente, "Leggi_Id_Dipendente", e);
        maiuscolo(*Descr);
      }
      continue;
    }
    if (const QString* data = rs->risposta(Tp)) {
      *Descr = *data;
      continue;
    }
    if (selettoreDipendente(ambiente, rs->rs, *Descr, Tp)) rs->ricorda(Tp, *Descr);
  }
}

void Leggi_Id_Dipendente(platform::Ambiente& ambiente, QString& id, QString& Descr, int Tp) {
  Leggi_Id_Dipendente(ambiente, id, {{&Descr, Tp}});
}

void Leggi_Tb_Per_Isc_Fon(platform::Ambiente& ambiente, const QString& id, QString& Descr, int Tp) {
  Descr.clear();
  try {
    const platform::db::Recordset rs =
        riga(ambiente, QStringLiteral("SELECT * FROM tb_per_isc_fon WHERE fs_scol_dip_id = ?"), id);
    if (rs.eof()) return;
    switch (Tp) {
      case 1: Descr = nonNullo(rs, QStringLiteral("fi_fondo_id")); break;
      case 3: Descr = nonNullo(rs, QStringLiteral("fd_data_adesione")); break;
      case 6: Descr = nonNullo(rs, QStringLiteral("fi_perc_var_dip")); break;
      default: break;
    }
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Tb_Per_Isc_Fon", e);
  }
  maiuscolo(Descr);
}

void Leggi_Tb_Per_Fondo(platform::Ambiente& ambiente, int fondo, QString& Descr, int Tp) {
  Descr.clear();
  try {
    const platform::db::Recordset rs =
        riga(ambiente, QStringLiteral("SELECT * FROM tb_per_fondo WHERE fi_fondo_id = ?"), fondo);
    if (rs.eof()) return;
    switch (Tp) {
      case 1: Descr = nonNullo(rs, QStringLiteral("fs_codice_inpdap")); break;
      case 6: Descr = nonNullo(rs, QStringLiteral("fi_perc_Fissa_dip")); break;
      default: break;
    }
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Tb_Per_Fondo", e);
  }
  maiuscolo(Descr);
}

void Leggi_Tb_Per_Quo_Fdl(platform::Ambiente& ambiente, int fondo, QString& Descr, const QString& data) {
  Descr.clear();
  try {
    platform::db::Recordset rs =
        riga(ambiente, QStringLiteral("SELECT * FROM tb_per_quo_fdl WHERE fi_fondo_id = ?"), fondo);
    for (; !rs.eof(); rs.moveNext()) {
      // A period without one of its dates cannot be compared: told, and passed over.
      try {
        const QString inizio = shell::RovesciaData(nonNullo(rs, QStringLiteral("fd_data_ini_val")));
        const QString fine = shell::RovesciaData(nonNullo(rs, QStringLiteral("fd_data_fin_val")));
        if (inizio <= data && data <= fine) {
          Descr = nonNullo(rs, QStringLiteral("fdc_perc_quota_f"));
          break;
        }
      } catch (const platform::Errore& e) {
        errore(ambiente, "Leggi_Tb_Per_Quo_Fdl", e);
      }
    }
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Tb_Per_Quo_Fdl", e);
  }
  maiuscolo(Descr);
}

void Leggi_Si_No(const QString& codice, QString& Descr) {
  if (codice == QLatin1String("0") || codice == QLatin1String("N")) Descr = QStringLiteral("No");
  if (codice == QLatin1String("1") || codice == QLatin1String("S")) Descr = QStringLiteral("Si");
}

}  // namespace returns
