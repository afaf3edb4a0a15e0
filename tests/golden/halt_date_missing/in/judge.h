AUGV,Geelong judge - Victoria Australia
CAMA,Manitoba judge - Canada
CAWA,Waterloo judge - Ontario Canada
NZWN,Wellington judge - New Zealand
USAR,Arkansas judge
USCA,California judge
USCT,Connecticut judge
USEF,Eastfield College judge
USIN,Indiana judge
USNM,New Mexico judge
USTO,Toledo judge
USTR,Stuart's Trusty Rusty judge
USWA,Washington State judge
USWI,Wisconsin judge
ZADU,Durban judge - South Africa
NNNN,Not played on a judge
ZZZZ,end
