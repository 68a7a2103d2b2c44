#pragma once

// The employee-schedules window on the demo database, with employees of its own whose surnames
// begin with "ZZ" (the demo has none), found with the surname range "ZZ" to "ZZ".

#include "attendance/schedules/qvorgeor.h"
#include "attendance/sedi.h"
#include "platform/db/connessione.h"
#include "platform/ini/ini.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <gtest/gtest.h>

namespace prova_orari {

namespace mb = platform::mb;
using attendance::orari::QVORGEOR;

class ProvaOrari : public support::TestConAmbiente {
 protected:
  // The demo selects the school "0005" for the staff area, while its modules and assignments are
  // those of the site "0001": the tests work on "0001" unless they say otherwise.
  ProvaOrari() { sedeSelezionata(QStringLiteral("0001")); }
  void sedeSelezionata(const QString& codice) {
    platform::ini::writeString(prova.cartellaVoved() + QStringLiteral("/PER.INI"), QStringLiteral("Application"),
                               QStringLiteral("AppSelSc"), codice);
  }
  platform::db::Connessione& db() { return ambiente().connessione(); }
  QVariant valore(const QString& sql, const QVariantList& valori = {}) {
    platform::db::Recordset rs = db().query(sql, valori);
    return rs.eof() ? QVariant() : rs.value(0);
  }
  int conta(const QString& sql, const QVariantList& valori = {}) { return valore(sql, valori).toInt(); }

  void dipendente(const QString& id, const QString& cognome, const QString& nome, const QVariant& badge = {},
                  const QVariant& doc_ata = QStringLiteral("A"), const QVariant& estr = {},
                  const QVariant& sosp = {}) {
    db().execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_cod_st, "
                                "fs_dip_doc_ata, fs_dip_estr_amm, fs_dip_sosp) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {id, cognome, nome, badge, doc_ata, estr, sosp});
  }
  void assegnazione(const QString& dip, int modulo, int prog, const QVariant& inizio, const QVariant& fine = {},
                    const QString& sede = QStringLiteral("0001")) {
    db().execute(QStringLiteral("INSERT INTO tb_peo_dipor VALUES (?, ?, ?, ?, ?, ?)"),
                 {dip, sede, modulo, prog, inizio, fine});
  }
  void rilevatore(const QString& modello) {
    db().execute(QStringLiteral("UPDATE tb_peo_parm_brondal SET fs_parm_tp_ril = ? WHERE fs_parm_id = '0001'"),
                 {modello});
  }
  void proponi(const QString& valore) {
    platform::ini::writeString(shell::File_Ini_Condiviso(ambiente()), QStringLiteral("PARAMETRI STAMPA FOGLI PRESENZA"),
                               QStringLiteral("Proponi_Ata_Docenti"), valore);
  }
  QString badgeDi(const QString& id) {
    return valore(QStringLiteral("SELECT fs_dip_cod_st FROM tb_cnl_dip WHERE fs_dip_id = ?"), {id}).toString();
  }

  QVORGEOR& apri(const QString& modo = QStringLiteral("0")) {
    attendance::Registra_Liste_Presenze(ambiente());
    auto form = std::make_unique<QVORGEOR>(ambiente(), modo);
    QVORGEOR& f = *form;
    host().showForm(std::move(form));
    return f;
  }
  static void digita(platform::TextField& campo, const QString& testo, platform::Control& dopo) {
    ASSERT_TRUE(campo.focus());
    campo.selectAll();
    campo.type(testo);
    dopo.focus();
  }
  // Searches the employees "ZZ...", of both categories, suspended ones included.
  void cercaProve(QVORGEOR& f) {
    digita(f.Cod_In, QStringLiteral("ZZ"), f.Cod_Fi);
    digita(f.Cod_Fi, QStringLiteral("ZZ"), f.Ricerca);
    f.Tp_st(2).click();
    f.Sospesi.tick(false);
    ASSERT_TRUE(f.Ricerca.click());
  }
  // Picks the employee of that id in the list.
  void scegli(QVORGEOR& f, const QString& id) {
    const int i = static_cast<int>(f.Id_Lista_Dip.indexOf(id));
    ASSERT_GE(i, 0) << id.toStdString();
    ASSERT_TRUE(f.Lista_Dip.choose(i));
  }
};

}  // namespace prova_orari
