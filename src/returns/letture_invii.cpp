#include "returns/letture_invii.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/valori_dma.h"
#include "shell/date.h"
#include "shell/messaggi.h"

#include <QVariant>

namespace returns {

namespace {

namespace codici = platform::codici;

// The column's text; a Null is an error of the lookup (its message is shown by the caller's trap).
QString nonNullo(const platform::db::Recordset& rs, const QString& colonna) {
  if (rs.value(colonna).isNull()) throw platform::Errore(codici::UsoNonValidoNull);
  return rs.text(colonna);
}

void maiuscolo(QString& testo) {
  if (!testo.isEmpty()) testo = testo.toUpper().trimmed();
}

platform::db::Recordset riga(platform::Ambiente& ambiente, const QString& sql, const QVariant& chiave) {
  return ambiente.connessione().query(sql, {chiave});
}

void errore(platform::Ambiente& ambiente, const char* nome, const std::exception& e) {
  shell::Mostra_Errore_Sub(ambiente, QString::fromLatin1(nome), e);
}

}  // namespace

void Leggi_Id_Scuola_Istituto(platform::Ambiente& ambiente, const QString& id, QString& Descr, int Tp) {
  Descr.clear();
  // Through the run's memory: the institute's row does not change while a run reads it.
  static const QStringList colonne = {
      QStringLiteral("fs_user_cod_mec"), QStringLiteral("fs_user_tipo"),   QStringLiteral("fs_user_nome"),
      QStringLiteral("fs_user_cod_fis"), QStringLiteral("fs_user_com_id"), QStringLiteral("fs_user_indi"),
      QStringLiteral("fs_user_tel"),     QStringLiteral("fs_user_fax"),    QStringLiteral("fs_user_email"),
      QStringLiteral("fs_user_cap"),     QStringLiteral("fs_user_ordine")};
  try {
    const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_usr_user"), {QStringLiteral("fs_user_id")}, {id}, colonne);
    for (int i = 0; i < int(colonne.size()); ++i)
      if (l.numeroErrore(i) == codici::NessunRecordCorrente)
        throw platform::Errore(codici::NessunRecordCorrente);
    switch (Tp) {
      case 0: Descr = l.testo(0) + QLatin1Char('-') + l.testo(1) + QLatin1Char(' ') + l.testo(2); break;
      case 1: try { Descr = l.testoNonNullo(1);
        } catch (const platform::Errore& e) {
          errore(ambiente, "Leggi_Id_Scuola_Istituto", e);
        }
        if (Descr.trimmed().isEmpty()) Descr = l.testoNonNullo(2);
        break;
      case 2: Descr = l.testo(3).trimmed(); break;
      case 3: Descr = l.testoNonNullo(4); break;
      case 4: Descr = l.testo(5); break;
      case 5: Descr = l.testo(6); break;
      case 6: Descr = l.testo(7); break;
      case 7: Descr = l.testo(8); break;
      case 8: Descr = l.testo(9); break;
      case 9: Descr = l.testo(10); break;
      default: break;
    }
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Id_Scuola_Istituto", e);
  }
  maiuscolo(Descr);
}

void Leggi_Id_Strutt_Retr(platform::Ambiente& ambiente, const QString& id, QString& Descr) {
  try {
    const platform::db::Recordset rs =
        riga(ambiente, QStringLiteral("SELECT fs_strl_des FROM tb_sti_stru_liq WHERE fs_strl_id = ?"), id);
    if (rs.eof()) throw platform::Errore(codici::NessunRecordCorrente);
    Descr = nonNullo(rs, QStringLiteral("fs_strl_des"));
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Id_Strutt_Retr", e);
  }
}

void Leggi_Id_Dipendente(platform::Ambiente& ambiente, QString& id, QString& Descr, int Tp) {
  Descr.clear();
  try {
    const QString sql = QStringLiteral("SELECT * FROM tb_cnl_dip WHERE fs_dip_id = ?");
    platform::db::Recordset rs = riga(ambiente, sql, id);
    while (rs.eof() && id.size() < 8) {
      id.prepend(QLatin1Char('0'));
      rs = riga(ambiente, sql, id);
    }
    if (rs.eof()) {
      const platform::Errore e(codici::NessunRecordCorrente);
      if (output::memo_letture(ambiente).primaVolta(QStringLiteral("Leggi_Id_Dipendente:") + id))
        ambiente.host().messageBox(QStringLiteral("Attenzione, il dipendente con codice <") + id +
                                       QStringLiteral("> Non esiste - Errore ") + shell::Str(e.numero()) +
                                       QLatin1Char('-') + e.descrizione(),
                                   platform::mb::Critical);
      Descr = QStringLiteral("ERRORE");
      return;
    }
    const auto c = [](const char* n) { return QString::fromLatin1(n); };
    switch (Tp) {
      case 0:
        Descr = rs.text(c("fs_dip_cogn")).trimmed() + QLatin1Char(' ') + rs.text(c("fs_dip_nome")).trimmed();
        break;
      case 1: Descr = nonNullo(rs, c("fs_dip_cod_fisc")).trimmed(); break;
      case 3: Descr = rs.text(c("fs_dip_sex")); break;
      case 4: Descr = nonNullo(rs, c("fs_dip_cogn")).trimmed(); break;
      case 5: Descr = nonNullo(rs, c("fs_dip_nome")).trimmed(); break;
      case 6: Descr = nonNullo(rs, c("fd_dip_dnasc")); break;
      case 7: Descr = rs.text(c("fs_dip_cnasc_id")); break;
      case 8: Descr = rs.text(c("fs_dip_res_comune")); break;
      case 9: Descr = rs.text(c("fs_dip_res_via")); break;
      case 10: Descr = rs.text(c("fs_dip_res_cap")); break;
      case 11: Descr = rs.text(c("fs_dip_email")); break;
      case 12: Descr = rs.text(c("fs_dip_cod_inps")); break;
      case 13: {
        QString comune;
        try {
          Leggi_Id_Comune(ambiente, nonNullo(rs, c("fs_dip_cnasc_id")), Comune_Nome_E_Provincia, comune);
        } catch (const platform::Errore& e) {
          errore(ambiente, "Leggi_Id_Dipendente", e);
        }
        Descr = QStringLiteral("CF:") + rs.text(c("fs_dip_cod_fisc")).trimmed() + QStringLiteral("-Nato a:") +
                comune + QStringLiteral(" il ") + rs.text(c("fd_dip_dnasc"));
        if (!rs.value(c("fs_dip_email")).isNull())
          Descr += QStringLiteral("- E_Mail:") + rs.text(c("fs_dip_email"));
        break;
      }
      default: break;
    }
  } catch (const std::exception& e) {
    errore(ambiente, "Leggi_Id_Dipendente", e);
  }
  if (Descr != QLatin1String("ERRORE")) maiuscolo(Descr);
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
