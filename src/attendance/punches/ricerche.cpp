#include "attendance/punches/ricerche.h"

#include "attendance/ora_del_giorno.h"
#include "attendance/righe.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "shell/messaggi.h"

#include <QDate>

namespace attendance::gestione {

namespace {

QVariant giornoCercato(const QString& giorno) {
  const QDate d = QDate::fromString(giorno.trimmed(), QStringLiteral("yyyy-MM-dd"));
  if (!d.isValid()) throw platform::Errore(platform::codici::TipoNonCorrispondente);
  return d;
}

QString testoDellaColonna(const Riga_Memorizzata& riga, const char* colonna) {
  return riga.valore(QString::fromLatin1(colonna)).toString();
}

}  // namespace

void Leggi_Id_Modulo_Orario(platform::Ambiente& ambiente, const QString& sede, int& id, int& ok,
                            QString& descrizione) {
  ok = 0;
  if (id == 0) id = 1;
  try {
    const Riga_Memorizzata riga = Leggi_Riga(
        ambiente, QStringLiteral("SELECT fs_orariom_desc FROM tb_peo_orariom WHERE fs_orariom_sc = ? AND fi_orariom_id = ?"),
        {sede, id});
    if (!riga.trovata) {
      ok = 1;
      return;
    }
    if (!riga.isNull(QStringLiteral("fs_orariom_desc")))
      descrizione = testoDellaColonna(riga, "fs_orariom_desc").left(38);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Modulo_Orario"), e);
  }
}

void Leggi_Id_su_tb_peo_bdgdef(platform::Ambiente& ambiente, const QString& dipendente, const QString& giorno,
                               const QString& ora, int& ok, QString& eu, QString& segno) {
  ok = 0;
  try {
    const auto cercata = Leggi_Testo_Ora(ora);
    if (!cercata) throw platform::Errore(platform::codici::TipoNonCorrispondente);
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT ft_bdgdef_hour, fs_bdgdef_eu FROM tb_peo_bdgdef WHERE fs_bdgdef_dip = ? AND "
                       "fd_bdgdef_day = ?"),
        {dipendente, giornoCercato(giorno)});
    for (; !rs.eof(); rs.moveNext()) {
      // The time of day alone counts, whatever date the writer gave it; Null is midnight.
      const QTime letta = Ora_Del_Giorno(rs.value(QStringLiteral("ft_bdgdef_hour"))).value_or(QTime(0, 0));
      if (letta.hour() == cercata->hour() && letta.minute() == cercata->minute() &&
          letta.second() == cercata->second()) {
        const QString valore = rs.text(QStringLiteral("fs_bdgdef_eu"));
        eu = valore.left(1);
        segno = valore.mid(1, 1);
        return;
      }
    }
    ok = 1;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_su_tb_peo_bdgdef"), e);
    ok = 1;
  }
}

void Leggi_Id_su_tb_peo_note_brondal(platform::Ambiente& ambiente, const QString& dipendente,
                                     const QString& giorno, const QString& ora, int& ok, QString& nota,
                                     QString& vista) {
  ok = 0;
  nota.clear();
  vista = QStringLiteral("0");
  try {
    const Riga_Memorizzata riga =
        Leggi_Riga(ambiente,
                   QStringLiteral("SELECT fs_ora_nota, fs_ora_vist FROM tb_peo_note_brondal WHERE fs_ora_dip_id = ? "
                                  "AND fs_ora_data = ? AND fs_ora_ora = ?"),
                   {dipendente, giorno, ora});
    if (!riga.trovata) {
      ok = 1;
      return;
    }
    if (!riga.isNull(QStringLiteral("fs_ora_nota"))) nota = testoDellaColonna(riga, "fs_ora_nota");
    if (!riga.isNull(QStringLiteral("fs_ora_vist"))) vista = testoDellaColonna(riga, "fs_ora_vist");
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_su_tb_peo_note_brondal"), e);
    ok = 1;
  }
}

void Leggi_Id_tb_peo_orario(platform::Ambiente& ambiente, const QString& sede, int modulo, int giorno,
                            int& salta, QString& orario) {
  salta = 0;
  try {
    const Riga_Memorizzata riga =
        Leggi_Riga(ambiente,
                   QStringLiteral("SELECT ft_orario_e FROM tb_peo_orario WHERE fs_orario_sc = ? AND fi_orario_id = ? "
                                  "AND fi_orario_day = ?"),
                   {sede, modulo, giorno});
    if (!riga.trovata) {
      salta = 1;
      return;
    }
    orario = Testo_Ora(riga.valore(QStringLiteral("ft_orario_e")));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_tb_peo_orario"), e);
  }
}

void Leggi_Id_Badge_su_tb_cnl_dip(platform::Ambiente& ambiente, const QString& badge, int& ok, QString& dipendente,
                                  QString& nome) {
  ok = 0;
  try {
    const Riga_Memorizzata riga = Leggi_Riga(
        ambiente, QStringLiteral("SELECT fs_dip_id, fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_cod_st = ?"),
        {badge});
    if (!riga.trovata) {
      ok = 1;
      return;
    }
    dipendente = testoDellaColonna(riga, "fs_dip_id");
    nome = testoDellaColonna(riga, "fs_dip_cogn") + QLatin1Char(' ') + testoDellaColonna(riga, "fs_dip_nome");
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Badge_su_tb_cnl_dip"), e);
  }
}

void Leggi_Id_Dip_su_tb_cnl_dip(platform::Ambiente& ambiente, const QString& dipendente, int& ok, QString& nome) {
  ok = 0;
  try {
    const Riga_Memorizzata riga = Leggi_Riga(
        ambiente, QStringLiteral("SELECT fs_dip_cogn, fs_dip_nome FROM tb_cnl_dip WHERE fs_dip_id = ?"), {dipendente});
    if (!riga.trovata) {
      ok = 1;
      return;
    }
    nome = testoDellaColonna(riga, "fs_dip_cogn") + QLatin1Char(' ') + testoDellaColonna(riga, "fs_dip_nome");
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Dip_su_tb_cnl_dip"), e);
  }
}

void Leggi_Id_Causale_Timbratura_su_tb_peo_assb(platform::Ambiente& ambiente, int numero, const QString& ata,
                                                const QString& ordine, int& ok, QString& codice) {
  ok = 0;
  try {
    const Riga_Memorizzata riga =
        Leggi_Riga(ambiente,
                   QStringLiteral("SELECT fs_assb_id FROM tb_peo_assb WHERE fi_assb_int = ? AND fs_assb_doc_ata = ? "
                                  "AND fs_assb_os = ? ORDER BY fs_assb_id"),
                   {numero, ata, ordine});
    if (!riga.trovata) {
      ok = 1;
      return;
    }
    codice = testoDellaColonna(riga, "fs_assb_id");
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Causale_Timbratura_su_tb_peo_assb"), e);
  }
}

void Leggi_Id_tb_peo_assb(platform::Ambiente& ambiente, const QString& codice, const QString& ordine,
                          const QString& ata, int& ok, Giustificativo_Trovato& trovato) {
  ok = 0;
  QString chiave = codice;
  chiave.remove(QLatin1Char(' '));
  try {
    const Riga_Memorizzata riga = Leggi_Riga(
        ambiente,
        QStringLiteral("SELECT fs_assb_desc, fs_assb_tp_riga, fs_assb_recupero, fi_assb_int FROM tb_peo_assb "
                       "WHERE fs_assb_id = ? AND fs_assb_os = ? AND fs_assb_doc_ata = ?"),
        {chiave, ordine, ata});
    if (!riga.trovata) {
      ok = 1;
      return;
    }
    if (!riga.isNull(QStringLiteral("fs_assb_desc")))
      trovato.descrizione = testoDellaColonna(riga, "fs_assb_desc");
    if (!riga.isNull(QStringLiteral("fs_assb_tp_riga")))
      trovato.tipo = testoDellaColonna(riga, "fs_assb_tp_riga");
    if (!riga.isNull(QStringLiteral("fs_assb_recupero")))
      trovato.recupero = testoDellaColonna(riga, "fs_assb_recupero");
    if (!riga.isNull(QStringLiteral("fi_assb_int"))) trovato.tastiera = riga.valore(QStringLiteral("fi_assb_int")).toInt();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Tipo_Reg"), e);
  }
}

}  // namespace attendance::gestione
